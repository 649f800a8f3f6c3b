#pragma once
// Builds small WAVE images in memory, chunk by chunk, with whatever fields a test wants.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kw::test {

using WaveBytes = std::vector<std::uint8_t>;

inline void Append16(WaveBytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Append32(WaveBytes& b, std::uint32_t v) {
    Append16(b, v);
    Append16(b, v >> 16);
}
inline void AppendTag(WaveBytes& b, std::string_view tag) { b.insert(b.end(), tag.begin(), tag.end()); }

struct FmtFields {
    std::uint32_t rate = 11025;
    std::uint16_t bits = 8;
    std::uint16_t channels = 1;
    std::uint16_t tag = 1;
    std::optional<std::uint16_t> blockAlign{};// consistent with bits and channels unless set
    std::size_t extraBytes = 0;                // 2 makes the 18-byte form with cbSize 0
};

inline WaveBytes FmtBody(const FmtFields& f) {
    const std::uint16_t align = f.blockAlign.value_or(static_cast<std::uint16_t>(f.bits / 8 * f.channels));
    WaveBytes b;
    Append16(b, f.tag);
    Append16(b, f.channels);
    Append32(b, f.rate);
    Append32(b, f.rate * align);
    Append16(b, align);
    Append16(b, f.bits);
    b.resize(b.size() + f.extraBytes, 0);
    return b;
}

// Samples 1, 2, 3, ... so that a shifted or foreign byte shows.
inline WaveBytes Ramp(std::size_t n) {
    WaveBytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i + 1);
    return b;
}

class WaveBuilder {
public:
    // A chunk with its pad byte after an odd body, unless told to leave it out.
    WaveBuilder& Chunk(std::string_view tag, const WaveBytes& body, bool pad = true) {
        AppendTag(body_, tag);
        Append32(body_, static_cast<std::uint32_t>(body.size()));
        body_.insert(body_.end(), body.begin(), body.end());
        if (pad && body.size() % 2 == 1) body_.push_back(0);
        return *this;
    }
    WaveBuilder& Fmt(const FmtFields& f = {}) { return Chunk("fmt ", FmtBody(f)); }
    WaveBuilder& Data(const WaveBytes& samples, bool pad = true) { return Chunk("data", samples, pad); }
    // Raw bytes inside the form, e.g. half a chunk header.
    WaveBuilder& Raw(const WaveBytes& bytes) {
        body_.insert(body_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Bytes after the end of the form.
    WaveBuilder& After(const WaveBytes& bytes) {
        after_.insert(after_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    WaveBuilder& RiffLength(std::uint32_t length) {
        riffLength_ = length;
        return *this;
    }
    WaveBuilder& FormType(std::string_view type) {
        formType_ = type;
        return *this;
    }

    WaveBytes Build() const {
        WaveBytes b;
        AppendTag(b, "RIFF");
        Append32(b, riffLength_.value_or(static_cast<std::uint32_t>(4 + body_.size())));
        AppendTag(b, formType_);
        b.insert(b.end(), body_.begin(), body_.end());
        b.insert(b.end(), after_.begin(), after_.end());
        return b;
    }

private:
    WaveBytes body_;
    WaveBytes after_;
    std::optional<std::uint32_t> riffLength_;
    std::string_view formType_ = "WAVE";
};

}  // namespace kw::test

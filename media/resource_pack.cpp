#include "media/resource_pack.h"

#include <algorithm>
#include <cstring>

#include "media/compressed.h"
#include "toolkit/breath.h"

namespace kw {

namespace {

constexpr char kMagic[4] = {'K', 'W', 'P', 'K'};

// Reads forward through the pack's index, refusing to step past its end.
class IndexReader {
public:
    explicit IndexReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    bool Number(std::uint32_t& value) {
        if (bytes_.size() - at_ < 4) return false;
        value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | bytes_[at_ + i];
        at_ += 4;
        return true;
    }
    // A NUL-ended name of at least one letter; points into the pack.
    const char* Name() {
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(at_);
        const auto nul = std::find(begin, bytes_.end(), 0);
        if (nul == bytes_.end() || nul == begin) return nullptr;
        const char* name = reinterpret_cast<const char*>(bytes_.data() + at_);
        at_ = static_cast<std::size_t>(nul - bytes_.begin()) + 1;
        return name;
    }
    bool Magic() {
        if (bytes_.size() < sizeof kMagic || std::memcmp(bytes_.data(), kMagic, sizeof kMagic) != 0) return false;
        at_ = sizeof kMagic;
        return true;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::unique_ptr<ResourcePack> ResourcePack::Read(std::vector<std::uint8_t> bytes) {
    auto pack = std::unique_ptr<ResourcePack>(new ResourcePack);
    pack->bytes_ = std::move(bytes);
    const std::vector<std::uint8_t>& all = pack->bytes_;
    IndexReader index(all);
    std::uint32_t count = 0;
    if (!index.Magic() || !index.Number(count)) return nullptr;
    // Each entry takes at least 12 bytes of index: a count beyond that is a lie.
    if (count > all.size() / 12) return nullptr;
    pack->entries_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t offset = 0, length = 0;
        if (!index.Number(offset) || !index.Number(length)) return nullptr;
        const char* type = index.Name();
        const char* name = type ? index.Name() : nullptr;
        if (!name || offset > all.size() || length > all.size() - offset) return nullptr;
        const std::span<const std::uint8_t> file{all.data() + offset, length};
        Breathe();
        if (IsCompressed(file) && !Intact(file)) return nullptr;
        pack->entries_.push_back({type, name, file.data(), file.data() + file.size()});
    }
    pack->table_ = {pack->entries_.data(), pack->entries_.size()};
    return pack;
}

}  // namespace kw

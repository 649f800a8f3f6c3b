#include "voice/zip_image.h"

#include <zip.h>

#include <memory>

#include "voice/quoted.h"

namespace kw {

namespace {

struct CloseArchive {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, CloseArchive>;

struct CloseEntry {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using OpenEntry = std::unique_ptr<zip_file_t, CloseEntry>;

struct FreeSource {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, FreeSource>;

ArchiveFault Damaged(std::string words) { return {ArchiveFaultKind::Damaged, std::move(words)}; }
ArchiveFault TooLarge(std::string words) { return {ArchiveFaultKind::TooLarge, std::move(words)}; }

// The whole of what the source holds, once its archive is written into it.
std::optional<std::vector<std::uint8_t>> ContentsOf(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(source) != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(stat.size);
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (read != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
    return bytes;
}

// The entry's bytes, read no further than `bound` + 1, or what is wrong with it.
std::optional<ArchiveFault> ReadEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, std::size_t bound,
                                     std::vector<std::uint8_t>& bytes) {
    const std::string name = Quoted(stat.name);
    OpenEntry file(zip_fopen_index(archive, index, 0));
    if (!file) return Damaged("the entry " + name + " cannot be unpacked: " + zip_strerror(archive));
    bytes.resize(bound + 1);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) return Damaged("the entry " + name + " is damaged: " + zip_file_strerror(file.get()));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > bound) return TooLarge("the entry " + name + " unpacks to more than " + std::to_string(bound) + " bytes");
    if (got != stat.size)
        return Damaged("the entry " + name + " holds " + std::to_string(got) + " bytes, not the " +
                       std::to_string(stat.size) + " its header gives");
    bytes.resize(got);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ZipImage(std::span<const ZipEntry> entries) {
    zip_error_t error;
    zip_error_init(&error);
    Source target(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!target) return std::nullopt;
    zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
    if (!archive) return std::nullopt;
    // The archive leaves the source to us: it is read after the archive is closed.
    zip_source_keep(target.get());
    for (const ZipEntry& entry : entries) {
        zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!bytes || zip_file_add(archive, entry.name.c_str(), bytes, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(bytes);
            zip_discard(archive);
            return std::nullopt;
        }
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    return ContentsOf(target.get());
}

ZipReading ReadZipImage(std::span<const std::uint8_t> image, const ZipBounds& bounds) {
    ZipReading reading;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(image.data(), image.size(), 0, &error);
    // The archive takes the source over once opened; it is ours to free where the opening fails.
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!archive) {
        switch (zip_error_code_zip(&error)) {
            case ZIP_ER_NOZIP: reading.fault = Damaged("it is not a zip archive, or one cut short"); break;
            case ZIP_ER_EXISTS: reading.fault = Damaged("it holds two entries of one name"); break;
            default: reading.fault = Damaged(std::string("it is a damaged zip archive: ") + zip_error_strerror(&error));
        }
        zip_source_free(source);
        zip_error_fini(&error);
        return reading;
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > bounds.mostEntries) {
        reading.fault = TooLarge("it holds " + std::to_string(count) + " entries, more than the " +
                                 std::to_string(bounds.mostEntries) + " a voice has");
        return reading;
    }
    std::size_t total = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            reading.fault = Damaged("its entry " + std::to_string(index + 1) + " is damaged");
            return reading;
        }
        const std::string name = Quoted(stat.name);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            reading.fault = Damaged("the entry " + name + " is locked with a password");
            return reading;
        }
        if (!(stat.valid & ZIP_STAT_COMP_METHOD) ||
            (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)) {
            reading.fault = Damaged("the entry " + name + " is compressed in a way a voice never is");
            return reading;
        }
        if (stat.size > bounds.largestEntry) {
            reading.fault = TooLarge("the entry " + name + " is too large (" + std::to_string(stat.size) +
                                     " bytes; a recorded line is at most " + std::to_string(bounds.largestEntry) + ")");
            return reading;
        }
        ZipEntry entry{stat.name, {}};
        if (auto fault = ReadEntry(archive.get(), index, stat, bounds.largestEntry, entry.bytes)) {
            reading.fault = std::move(fault);
            return reading;
        }
        total += entry.bytes.size();
        if (total > bounds.largestTotal) {
            reading.fault = TooLarge("it unpacks to more than " + std::to_string(bounds.largestTotal) +
                                     " bytes, more than a voice");
            return reading;
        }
        reading.entries.push_back(std::move(entry));
    }
    return reading;
}

}  // namespace kw

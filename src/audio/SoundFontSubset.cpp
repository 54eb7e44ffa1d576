/*
 * Builds a smaller view of a SoundFont that keeps the presets of the wanted programs, and lets
 * FluidSynth open it as though it were a file. Make walks the RIFF chunks, rewrites the preset
 * tables in memory through KeptTables, and leaves the other chunks in the original file as pieces
 * known by offset. The view is then offered under a unique name in a registry guarded by a mutex.
 * The loader's callbacks look that name up and serve reads from the pieces, so the name must stay
 * offered while a synthesiser may still open it.
 */
#include "audio/SoundFontSubset.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fluidsynth.h>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>

namespace quorvane {

namespace {

// The sizes of the preset tables' records, in the order the format keeps the tables.
struct Table {
    const char* id;
    std::size_t record;
};
// Make expects the tables in exactly this order, and TableIndex below indexes the same positions,
// so the two must change together. Every record size is even, so a rewritten table needs no RIFF
// pad byte.
constexpr std::array<Table, 9> Tables { { { "phdr", 38 }, { "pbag", 4 }, { "pmod", 10 },
    { "pgen", 4 }, { "inst", 22 }, { "ibag", 4 }, { "imod", 10 }, { "igen", 4 }, { "shdr", 46 } } };
enum TableIndex { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };
constexpr std::uint16_t InstrumentGenerator = 41;
// No SoundFont's preset tables come near this; a larger one is not read.
constexpr std::uint32_t LargestPresetTables = 64u << 20;

// Starts at the highest byte and shifts down: the bytes 2A 01 give 0x012A, or 298. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended into the value.
std::uint32_t Le(const char* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(at[i]);
    return value;
}

// Overwrites in place, so the string must already reach at + bytes. Bits of the value above the
// given width are dropped.
void PutLe(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::string ChunkHeader(const char* id, std::uint32_t size) {
    std::string header(id, 4);
    header.resize(8);
    PutLe(header, 4, size, 4);
    return header;
}

// The records of one table, its last the terminal one.
struct Records {
    // Points into the buffer of tables that Make has read, so it is valid only as long as that
    // buffer.
    const char* data = nullptr;
    std::size_t record = 0;
    std::size_t count = 0;
    const char* At(std::size_t i) const { return data + i * record; }
    std::uint32_t Word(std::size_t i, std::size_t offset) const { return Le(At(i) + offset, 2); }
};

// The preset tables rewritten with the presets kept and the instruments they use; empty when
// they are not consistent.
std::string KeptTables(const std::array<Records, 9>& t, const Programs& programs) {
    const Records& phdr = t[Phdr];
    const Records& pbag = t[Pbag];
    const Records& pgen = t[Pgen];
    const Records& inst = t[Inst];
    const Records& ibag = t[Ibag];
    const Records& igen = t[Igen];
    const Records& pmod = t[Pmod];
    const Records& imod = t[Imod];
    // Every range a record opens ends where the next one begins, inside the next table.
    auto ordered = [](const Records& heads, std::size_t offset, const Records& items) {
        for (std::size_t i = 0; i < heads.count; ++i) {
            const std::uint32_t at = heads.Word(i, offset);
            // The terminal record is checked too, so reading entry b + 1 to end a range stays
            // inside the table. With 6 items, starts of 0, 2, 5 pass, while 0, 5, 2 and 0, 2, 6 do
            // not.
            if (at >= items.count || (i > 0 && at < heads.Word(i - 1, offset)))
                return false;
        }
        return true;
    };
    if (!ordered(phdr, 24, pbag) || !ordered(pbag, 0, pgen) || !ordered(pbag, 2, pmod)
        || !ordered(inst, 20, ibag) || !ordered(ibag, 0, igen) || !ordered(ibag, 2, imod))
        return {};

    std::array<std::string, 9> out;
    // The instruments kept, by their index in the file, numbered anew in the file's order.
    std::map<std::uint32_t, std::uint32_t> instruments;
    std::vector<std::size_t> presets;
    // Stops before the terminal record, which only marks where the last preset's bags end.
    for (std::size_t p = 0; p + 1 < phdr.count; ++p) {
        // Only the program number is compared, not the bank, so presets with a wanted number are
        // kept from every bank.
        const std::uint32_t number = phdr.Word(p, 20);
        if (number >= programs.size() || !programs.test(number))
            continue;
        presets.push_back(p);
        for (std::uint32_t b = phdr.Word(p, 24); b < phdr.Word(p + 1, 24); ++b)
            for (std::uint32_t g = pbag.Word(b, 0); g < pbag.Word(b + 1, 0); ++g)
                if (pgen.Word(g, 0) == InstrumentGenerator) {
                    // The last instrument record is the terminal one and cannot be named: with a
                    // count of 3, only 0 and 1 are valid. This also makes the lookup of old + 1
                    // below valid.
                    if (pgen.Word(g, 2) + 1 >= inst.count)
                        return {};
                    instruments.emplace(pgen.Word(g, 2), 0);
                }
    }
    // The map iterates in order of the old index, so instruments 2, 5 and 9 become 0, 1 and 2. The
    // instrument headers must later be written in this same order.
    std::uint32_t next = 0;
    for (auto& [old, renumbered] : instruments)
        renumbered = next++;

    // A zone's generators and modulators, copied; the instrument a preset's zone names renumbered.
    auto copyBags = [&](const Records& bag, const Records& gen, const Records& mod,
                        std::uint32_t from, std::uint32_t to, std::string& bags, std::string& gens,
                        std::string& mods, bool preset) {
        for (std::uint32_t b = from; b < to; ++b) {
            std::string record(4, '\0');
            // Taken before this zone's records are appended, so the sizes give the index of its
            // first one: 12 bytes of four-byte generators mean that the zone starts at generator
            // 3.
            PutLe(record, 0, static_cast<std::uint32_t>(gens.size() / gen.record), 2);
            PutLe(record, 2, static_cast<std::uint32_t>(mods.size() / mod.record), 2);
            bags += record;
            for (std::uint32_t g = bag.Word(b, 0); g < bag.Word(b + 1, 0); ++g) {
                std::string generator(gen.At(g), gen.record);
                // An instrument's own generators are copied unchanged, including their sample
                // numbers, which stay right because the sample headers are kept whole.
                if (preset && gen.Word(g, 0) == InstrumentGenerator)
                    PutLe(generator, 2, instruments.at(gen.Word(g, 2)), 2);
                gens += generator;
            }
            const std::uint32_t m0 = bag.Word(b, 2), m1 = bag.Word(b + 1, 2);
            mods.append(mod.At(m0), static_cast<std::size_t>(m1 - m0) * mod.record);
        }
    };
    for (std::size_t p : presets) {
        std::string header(phdr.At(p), phdr.record);
        // The header must be written before copyBags adds the preset's bags, while the size still
        // gives the index of the first.
        PutLe(header, 24, static_cast<std::uint32_t>(out[Pbag].size() / pbag.record), 2);
        out[Phdr] += header;
        copyBags(pbag, pgen, pmod, phdr.Word(p, 24), phdr.Word(p + 1, 24), out[Pbag], out[Pgen],
            out[Pmod], true);
    }
    for (const auto& [old, renumbered] : instruments) {
        std::string header(inst.At(old), inst.record);
        PutLe(header, 20, static_cast<std::uint32_t>(out[Ibag].size() / ibag.record), 2);
        out[Inst] += header;
        copyBags(ibag, igen, imod, inst.Word(old, 20), inst.Word(old + 1, 20), out[Ibag], out[Igen],
            out[Imod], false);
    }
    // The terminal records close every table: the headers' point past the last bag, the bags' past
    // the last generator and modulator.
    auto terminal = [&](TableIndex table) {
        return std::string(t[table].At(t[table].count - 1), t[table].record);
    };
    // Both end headers are set before the loop below appends the terminal bags, so they point at
    // exactly those bags.
    std::string endPreset = terminal(Phdr);
    PutLe(endPreset, 24, static_cast<std::uint32_t>(out[Pbag].size() / pbag.record), 2);
    out[Phdr] += endPreset;
    std::string endInstrument = terminal(Inst);
    PutLe(endInstrument, 20, static_cast<std::uint32_t>(out[Ibag].size() / ibag.record), 2);
    out[Inst] += endInstrument;
    for (auto [bags, gens, mods] :
        { std::array { Pbag, Pgen, Pmod }, std::array { Ibag, Igen, Imod } }) {
        // The indices are taken before the terminal generator and modulator are appended, and so
        // point at them.
        std::string endBag(4, '\0');
        PutLe(endBag, 0, static_cast<std::uint32_t>(out[gens].size() / t[gens].record), 2);
        PutLe(endBag, 2, static_cast<std::uint32_t>(out[mods].size() / t[mods].record), 2);
        out[bags] += endBag;
        out[gens] += terminal(gens);
        out[mods] += terminal(mods);
    }
    // Copied whole, unused samples included, so that sample numbers need no renumbering.
    out[Shdr].assign(t[Shdr].data, t[Shdr].count * t[Shdr].record);

    std::string list = "pdta";
    for (std::size_t i = 0; i < Tables.size(); ++i)
        list += ChunkHeader(Tables[i].id, static_cast<std::uint32_t>(out[i].size())) + out[i];
    return list;
}

// The SoundFont subsets the synthesisers may open, by the names they were loaded under: FluidSynth
// opens a SoundFont by its name alone, again later for the samples of a preset. Never destroyed:
// a synthesiser kept in a static may let go of its SoundFont at the very end of the process.
struct Offered {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const SoundFontSubset>> subsets;
};
Offered& Subsets() {
    static auto* offered = new Offered;
    return *offered;
}

// One open handle, with its own file and position. Its share of the subset keeps the pieces alive
// even if the name is withdrawn while the handle is open.
struct SubsetFile {
    std::shared_ptr<const SoundFontSubset> subset;
    std::FILE* file = nullptr;
    fluid_long_long_t at = 0;
};

void* OpenSubset(const char* name) {
    std::shared_ptr<const SoundFontSubset> subset;
    {
        // The lock covers just the lookup and the copy of the pointer; the file is opened after it
        // is released.
        Offered& offered = Subsets();
        const std::lock_guard lock(offered.lock);
        const auto found = offered.subsets.find(name);
        if (found == offered.subsets.end())
            return nullptr;
        subset = found->second;
    }
    std::FILE* file = std::fopen(subset->Path().c_str(), "rb");
    if (!file)
        return nullptr;
    return new SubsetFile { std::move(subset), file };
}

int ReadSubset(void* into, fluid_long_long_t count, void* handle) {
    auto& open = *static_cast<SubsetFile*>(handle);
    if (count < 0
        || !open.subset->Read(static_cast<std::uint64_t>(open.at), into,
            static_cast<std::uint64_t>(count), open.file))
        return FLUID_FAILED;
    // The position moves only after a complete read; a short one counts as a failure.
    open.at += count;
    return FLUID_OK;
}

int SeekSubset(void* handle, fluid_long_long_t offset, int origin) {
    auto& open = *static_cast<SubsetFile*>(handle);
    const auto size = static_cast<fluid_long_long_t>(open.subset->Size());
    const fluid_long_long_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? open.at : size;
    // Comparing with size - base avoids an overflow in the sum. With size 100 and position 40, a
    // relative 60 reaches the end and is allowed, while 61 or -41 fails.
    if (offset > size - base || base + offset < 0)
        return FLUID_FAILED;
    open.at = base + offset;
    return FLUID_OK;
}

fluid_long_long_t TellSubset(void* handle) {
    return static_cast<SubsetFile*>(handle)->at;
}

int CloseSubset(void* handle) {
    auto* open = static_cast<SubsetFile*>(handle);
    std::fclose(open->file);
    delete open;
    return FLUID_OK;
}

} // namespace

std::string OfferSoundFontSubset(SoundFontSubset subset) {
    // The counter keeps names apart when the same path is offered again, as "x.sf2#1" and
    // "x.sf2#2" would be.
    static std::atomic<unsigned> made { 0 };
    const std::string name = subset.Path() + "#" + std::to_string(++made);
    Offered& offered = Subsets();
    const std::lock_guard lock(offered.lock);
    offered.subsets[name] = std::make_shared<const SoundFontSubset>(std::move(subset));
    return name;
}

void WithdrawSoundFontSubset(const std::string& name) {
    Offered& offered = Subsets();
    const std::lock_guard lock(offered.lock);
    // A name that is not in the registry erases nothing, so withdrawing twice is harmless.
    offered.subsets.erase(name);
}

fluid_sfloader_t* NewSoundFontSubsetLoader(fluid_settings_t* settings) {
    // The default loader still does all the parsing; just its file access is replaced.
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    // Any name not offered is no subset: the next loader, FluidSynth's own, opens that file.
    if (loader)
        fluid_sfloader_set_callbacks(
            loader, &OpenSubset, &ReadSubset, &SeekSubset, &TellSubset, &CloseSubset);
    return loader;
}

void SoundFontSubset::Append(Piece piece) {
    // Each piece starts where the one before ends, whatever the caller put in at: lengths 12 and
    // 100 start at 0 and 12, giving a size of 112. Read depends on this order without gaps.
    piece.at = size_;
    size_ += piece.length;
    pieces_.push_back(std::move(piece));
}

std::optional<SoundFontSubset> SoundFontSubset::Make(const std::string& path, Programs programs) {
    // Program 0 is kept whether asked for or not. As banks are not compared, this also keeps a
    // drum kit numbered 0 in the percussion bank.
    programs.set(0);
    std::ifstream file(path, std::ios::binary);
    char riff[12];
    if (!file.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "sfbk", 4) != 0)
        return std::nullopt;
    file.seekg(0, std::ios::end);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(file.tellg());
    // The RIFF size leaves out its own eight-byte header. A header claiming more than the file
    // holds is cut to the file's length, and bytes after the RIFF chunk are left out of the
    // subset.
    const std::uint64_t riffEnd
        = std::min<std::uint64_t>(fileSize, 8 + std::uint64_t { Le(riff + 4, 4) });

    SoundFontSubset subset;
    subset.path_ = path;
    subset.programs_ = programs;
    subset.Append({ .length = 12,
        .fileOffset = 0,
        .bytes = std::string(riff, sizeof riff),
        .fromFile = false });
    bool tablesFound = false;
    for (std::uint64_t at = 12; at + 8 <= riffEnd;) {
        char header[12] = {};
        file.seekg(static_cast<std::streamoff>(at));
        if (!file.read(header, 12))
            return std::nullopt;
        const std::uint64_t size = Le(header + 4, 4);
        // Chunks of odd size are followed by a pad byte: one at 12 with size 5 ends at 12 + 8 + 5
        // + 1 = 26.
        const std::uint64_t end = at + 8 + size + (size & 1);
        if (at + 8 + size > riffEnd)
            return std::nullopt;
        if (std::memcmp(header, "LIST", 4) != 0 || std::memcmp(header + 8, "pdta", 4) != 0) {
            // Only the place is noted, header included; the sample data is not read into memory
            // here.
            subset.Append({ .length = end - at, .fileOffset = at, .bytes = {}, .fromFile = true });
            at = end;
            continue;
        }
        if (tablesFound || size > LargestPresetTables || size < 4)
            return std::nullopt;
        // The twelve bytes just read include the list type, so the stream already stands at the
        // first table and four bytes fewer remain.
        std::string tables(size - 4, '\0');
        if (!file.read(tables.data(), static_cast<std::streamsize>(tables.size())))
            return std::nullopt;
        std::array<Records, 9> records;
        std::size_t in = 0;
        for (std::size_t i = 0; i < Tables.size(); ++i) {
            if (in + 8 > tables.size() || std::memcmp(tables.data() + in, Tables[i].id, 4) != 0)
                return std::nullopt;
            const std::size_t length = Le(tables.data() + in + 4, 4);
            // The subtraction cannot wrap, as in + 8 was checked above. At least one record is
            // required because KeptTables reads the last as the terminal one; a phdr of 114 bytes
            // holds 3 records, two presets and the terminal.
            if (length > tables.size() - in - 8 || length % Tables[i].record != 0
                || length < Tables[i].record)
                return std::nullopt;
            records[i] = { tables.data() + in + 8, Tables[i].record, length / Tables[i].record };
            in += 8 + length;
        }
        std::string kept = KeptTables(records, programs);
        if (kept.empty())
            return std::nullopt;
        kept = ChunkHeader("LIST", static_cast<std::uint32_t>(kept.size())) + kept;
        // Braced initialisers are evaluated in order, so the length is read before the string is
        // moved away; keep length ahead of bytes.
        subset.Append({ .length = kept.size(),
            .fileOffset = 0,
            .bytes = std::move(kept),
            .fromFile = false });
        tablesFound = true;
        at = end;
    }
    if (!tablesFound || subset.size_ - 8 > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    // The total is known only now, so the size field in the copied RIFF header is corrected last.
    PutLe(subset.pieces_.front().bytes, 4, static_cast<std::uint32_t>(subset.size_ - 8), 4);
    return subset;
}

bool SoundFontSubset::Read(
    std::uint64_t offset, void* into, std::uint64_t count, std::FILE* file) const {
    // Written as a subtraction so that a huge count cannot overflow the sum. Past this check the
    // loop cannot run beyond the last piece.
    if (offset > size_ || count > size_ - offset)
        return false;
    auto* out = static_cast<char*>(into);
    // Finds the first piece starting after the offset, then steps back one. The first piece starts
    // at 0, so there is one to step back to. With pieces at 0 and 12, reading 5 bytes from 10
    // takes 2 from the first and 3 from the second.
    auto piece = std::upper_bound(pieces_.begin(), pieces_.end(), offset,
        [](std::uint64_t at, const Piece& p) { return at < p.at; });
    for (--piece; count > 0; ++piece) {
        const std::uint64_t within = offset - piece->at;
        const std::uint64_t n = std::min(count, piece->length - within);
        if (piece->fromFile) {
            // Seeks for each piece, so the position the file was left at does not matter. On
            // failure the output may already be partly filled.
            if (fseeko(file, static_cast<off_t>(piece->fileOffset + within), SEEK_SET) != 0
                || std::fread(out, 1, n, file) != n)
                return false;
        } else {
            std::memcpy(out, piece->bytes.data() + within, n);
        }
        out += n;
        offset += n;
        count -= n;
    }
    return true;
}

} // namespace quorvane

/*
 * Turns manifests into a finished asset folder: reads the entries, writes them into a fresh folder
 * and swaps it in if nothing failed. Font entries run first on the calling thread with the first
 * face; then the workers, one per face, draw the other entries from a shared counter. Both stages
 * report to one Run, which gathers written paths and errors. A failing entry doesn't stop the
 * others, so one run can report many mistakes.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "BitmapFont.h"
#include "CutFood.h"
#include "Dictionary.h"
#include "FontFace.h"
#include "Manifest.h"
#include "Painter.h"
#include "ParticleList.h"
#include "ShapeList.h"
#include "Sound.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

void writeText(const std::string& text, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Flushing brings a failed open or a full disk to light here; the stream's destructor would
    // swallow the error.
    if (!out.flush()) throw std::runtime_error(path + ": cannot write");
}

// One entry on a worker thread; returns the relative paths it wrote.
std::vector<std::string> writeEntry(const Entry& e, const std::vector<Entry>& all, const FontFace& font,
                                    const std::string& root) {
    const std::string target = root + "/" + e.path;
    if (e.kind == "picture") {
        savePicture(Painter(font).paint(e), target);
    } else if (e.kind == "sound") {
        writeMp3(synthesise(e), target);
    } else if (e.kind == "cutfood") {
        return writeCutFood(e, root);
    } else if (e.kind == "cutlines") {
        writeText(cutLineDocument(e, all), target);
    } else if (e.kind == "particles") {
        writeText(particleListDocument(e), target);
    } else if (e.kind == "dictionary") {
        writeText(dictionaryDocument(e), target);
    } else if (e.kind == "shapes") {
        writeText(shapeListDocument(e, all), target);
    } else {
        throw std::runtime_error("unknown kind \"" + e.kind + "\"");
    }
    return {e.path};
}

// Entries that use the FreeType face directly run on the main thread, before the workers.
std::vector<std::string> writeFontEntry(const Entry& e, const Options& options, const FontFace& font,
                                        const std::string& root) {
    if (e.kind == "truetype") {
        fs::copy_file(options.font, root + "/" + e.path);
        return {e.path};
    }
    return writeBitmapFont(e, font, root);
}

// Results shared between threads. record and fail take the lock; generate uses the lists directly,
// but at points where no worker is running.
struct Run {
    std::mutex mutex;
    std::vector<std::string> written, errors;

    void record(const std::vector<std::string>& paths) {
        std::lock_guard lock(mutex);
        written.insert(written.end(), paths.begin(), paths.end());
    }
    void fail(const Entry& e, const std::string& what) {
        std::lock_guard lock(mutex);
        errors.push_back(e.source + ": " + e.path + ": " + what);
    }
};

// Turns an exception into a recorded error; one escaping from a worker thread would end the
// program. The write itself runs before record takes the lock, so workers don't wait on each
// other's output.
template <typename F>
void attempt(Run& run, const Entry& e, F&& write) {
    try {
        run.record(write());
    } catch (const std::exception& ex) {
        run.fail(e, ex.what());
    }
}

void runWorkers(const std::vector<Entry>& entries, const std::vector<std::unique_ptr<FontFace>>& fonts,
                const std::string& root, Run& run) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (const auto& font : fonts)
        workers.emplace_back([&, face = font.get()] {
            // The atomic increment gives an index to exactly one worker, and a worker takes the
            // next as soon as it is free, so a slow entry holds up just its own thread.
            for (size_t i; (i = next++) < entries.size();) {
                const Entry& e = entries[i];
                if (e.kind == "truetype" || e.kind == "bitmapfont") continue;
                attempt(run, e, [&] { return writeEntry(e, entries, *face, root); });
            }
        });
    // The threads hold references to next, entries and run, so they must end before this function
    // returns.
    for (auto& w : workers) w.join();
}

void putInPlace(const std::string& fresh, const Options& options, std::vector<std::string> written) {
    std::sort(written.begin(), written.end());
    std::string list;
    for (const auto& path : written) list += path + "\n";
    // Written under a temporary name before the old folder is touched, so a failure to write the
    // list leaves the old folder and list alone.
    writeText(list, options.list + ".tmp");
    // Must come before the rename, which fails on a target folder that isn't empty.
    fs::remove_all(options.out);
    fs::rename(fresh, options.out);
    fs::rename(options.list + ".tmp", options.list);
}

}  // namespace

std::vector<std::string> generate(const Options& options) {
    Manifest manifest;
    try {
        for (const auto& file : options.manifests) manifest.read(file);
    } catch (const std::exception& ex) {
        return {ex.what()};
    }
    const auto& entries = manifest.entries();
    const std::string fresh = options.out + ".tmp";
    // Leftovers of a run that broke off would otherwise move into place with the new files.
    fs::remove_all(fresh);
    for (const auto& e : entries) fs::create_directories(fs::path(fresh + "/" + e.path).parent_path());

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return {"FreeType cannot start"};
    Run run;
    try {
        // hardware_concurrency may return 0 when the count is unknown; at least one thread means
        // at least one face, which fonts.front() below relies on.
        unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
        std::vector<std::unique_ptr<FontFace>> fonts;
        for (unsigned i = 0; i < threads; ++i) fonts.push_back(std::make_unique<FontFace>(library, options.font));
        for (const auto& e : entries)
            if (e.kind == "truetype" || e.kind == "bitmapfont")
                attempt(run, e, [&] { return writeFontEntry(e, options, *fonts.front(), fresh); });
        runWorkers(entries, fonts, fresh, run);
    } catch (const std::exception& ex) {
        run.errors.push_back(ex.what());
    }
    // The FontFace objects went with the block above, but cairo's caches may still hold their
    // faces. Emptying the caches makes cairo free the FreeType faces while the library is alive;
    // it must come before FT_Done_FreeType.
    cairo_debug_reset_static_data();
    FT_Done_FreeType(library);
    if (run.errors.empty()) {
        try {
            putInPlace(fresh, options, run.written);
        } catch (const std::exception& ex) {
            run.errors.push_back(ex.what());
        }
    } else {
        fs::remove_all(fresh);
    }
    // Workers finish in varying order; sorting keeps the report the same from run to run.
    std::sort(run.errors.begin(), run.errors.end());
    return run.errors;
}

}  // namespace assetgen

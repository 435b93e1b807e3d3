#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// One asset to write: what kind of generator, where, and the look or data keys.
struct Entry {
    std::string kind;
    std::string path;
    std::map<std::string, std::string> keys;
    int frame = 0;   // index within the last {..} group of the path, for poses
    int variant = 0; // index within the first {..} group, for palettes
    std::string source;  // "file:line", for error messages

    bool has(const std::string& key) const { return keys.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
};

// Reads manifest files: one asset a line, "kind path key=value ...", '#' comments,
// double quotes around anything holding spaces, {a..b} and {x,y} groups in the path
// expanding to one entry each ($1, $2 in values stand for the group values).
class Manifest {
public:
    // Throws std::runtime_error naming file and line on a malformed line.
    void read(const std::string& file);
    void parseLine(const std::string& line, const std::string& source);
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace assetgen

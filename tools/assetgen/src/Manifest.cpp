/*
 * Parses manifest lines into entries, expanding brace groups in the path into one entry per
 * combination. A line is split into tokens, its groups are found and their product is checked
 * against a limit; then each combination fills the path and the $ marks in path and values. The
 * "file:line" source is handed down to the helpers that can fail, so their errors name the line.
 * Entries of several files gather in one list, and read refuses a path that occurs twice in it.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <stdexcept>

namespace assetgen {

std::string Entry::get(const std::string& key, const std::string& fallback) const {
    auto it = keys.find(key);
    return it == keys.end() ? fallback : it->second;
}

double Entry::number(const std::string& key, double fallback) const {
    auto it = keys.find(key);
    // The fallback stands in for a missing key alone; a key with an empty value throws.
    if (it == keys.end()) return fallback;
    try {
        return std::stod(it->second);
    } catch (const std::exception&) {
        throw std::runtime_error(source + ": " + key + " is not a number: " + it->second);
    }
}

namespace {

// Far past any line of the real manifest (its longest range is 17); a line past them is a mistake
// that would otherwise expand without bound.
constexpr long long kLongestRange = 1000;
// Bounds the product of a line's groups: three ranges of 30 pass the range limit, but their 27000
// entries don't pass this one.
constexpr std::size_t kMostEntriesPerLine = 10000;

// Quotes are dropped and may open within a token: label="a b" gives label=a b. A '#' starts a
// comment just between tokens, which keeps colour=#ff0000 whole. The inToken flag lets "" count as
// an empty token.
std::vector<std::string> tokenize(const std::string& line, const std::string& source) {
    std::vector<std::string> tokens;
    std::string current;
    bool quoted = false, inToken = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inToken = true;
        } else if (!quoted && !inToken && c == '#') {
            break;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inToken) tokens.push_back(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (quoted) throw std::runtime_error(source + ": unclosed quote");
    if (inToken) tokens.push_back(current);
    return tokens;
}

// "{1..4}" -> 1 2 3 4; "{a,b}" -> a b.
std::vector<std::string> groupValues(const std::string& body, const std::string& source) {
    std::vector<std::string> values;
    auto dots = body.find("..");
    if (dots != std::string::npos) {
        int from = 0, to = 0;
        try {
            from = std::stoi(body.substr(0, dots));
            to = std::stoi(body.substr(dots + 2));
        } catch (const std::exception&) {
            throw std::runtime_error(source + ": bad range {" + body + "}");
        }
        if (to < from) throw std::runtime_error(source + ": empty range {" + body + "}");
        // Widened first, since the difference can overflow an int, as with
        // {-2000000000..2000000000}.
        if (static_cast<long long>(to) - from + 1 > kLongestRange)
            throw std::runtime_error(source + ": range {" + body + "} longer than " + std::to_string(kLongestRange));
        // Numbers are printed anew, so {01..03} gives 1, 2 and 3 without the zeros.
        for (long long i = from; i <= to; ++i) values.push_back(std::to_string(i));
        return values;
    }
    size_t start = 0;
    for (;;) {
        auto comma = body.find(',', start);
        // Empty items count as values: {a,} gives "a" and "".
        values.push_back(body.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values;
}

std::string substitute(std::string text, const std::vector<std::string>& values) {
    // Going down from the highest number replaces $12 before $1 can claim its first two
    // characters. With fewer than twelve groups, $12 reads as $1 followed by a 2.
    for (size_t i = values.size(); i-- > 0;) {
        std::string mark = "$" + std::to_string(i + 1);
        // The search resumes after the inserted value; a value holding its own mark would
        // otherwise be replaced without end.
        for (auto pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos))
            text.replace(pos, mark.size(), values[i]), pos += values[i].size();
    }
    return text;
}

struct Group {
    size_t begin, end;  // the braces' span in the path
    std::vector<std::string> values;
};

std::vector<Group> findGroups(const std::string& path, const std::string& source) {
    std::vector<Group> groups;
    for (auto open = path.find('{'); open != std::string::npos; open = path.find('{', open + 1)) {
        auto close = path.find('}', open);
        if (close == std::string::npos) throw std::runtime_error(source + ": unclosed { in path");
        groups.push_back({open, close + 1, groupValues(path.substr(open + 1, close - open - 1), source)});
    }
    return groups;
}

}  // namespace

void Manifest::parseLine(const std::string& line, const std::string& source) {
    auto tokens = tokenize(line, source);
    if (tokens.empty()) return;
    if (tokens.size() < 2) throw std::runtime_error(source + ": expected \"kind path key=value...\"");
    Entry base;
    base.kind = tokens[0];
    base.source = source;
    for (size_t i = 2; i < tokens.size(); ++i) {
        auto eq = tokens[i].find('=');
        if (eq == std::string::npos || eq == 0)
            throw std::runtime_error(source + ": expected key=value, got " + tokens[i]);
        // Split at the first '=', so a value may hold more of them; a key given twice keeps its
        // last value.
        base.keys[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
    }
    const std::string& path = tokens[1];
    auto groups = findGroups(path, source);
    std::size_t count = 1;
    for (const Group& group : groups) {
        // Checked after each factor and before anything is expanded, so an oversized line costs no
        // memory for entries.
        count *= group.values.size();
        if (count > kMostEntriesPerLine)
            throw std::runtime_error(source + ": the line expands to more than " + std::to_string(kMostEntriesPerLine) +
                                     " entries");
    }
    // One index per group, counting like an odometer with the last group fastest: {1..2}{a,b}
    // gives 1a, 1b, 2a, 2b. A path without groups passes through the loop once.
    std::vector<size_t> index(groups.size(), 0);
    for (;;) {
        Entry entry = base;
        std::vector<std::string> values;
        std::string expanded;
        size_t last = 0;
        for (size_t g = 0; g < groups.size(); ++g) {
            values.push_back(groups[g].values[index[g]]);
            expanded += path.substr(last, groups[g].begin - last) + values.back();
            last = groups[g].end;
        }
        entry.path = substitute(expanded + path.substr(last), values);
        for (auto& [key, value] : entry.keys) value = substitute(value, values);
        // These are positions and not values: {3..5} gives 0, 1 and 2. With a single group both
        // fields are equal.
        if (!groups.empty()) {
            entry.variant = static_cast<int>(index.front());
            entry.frame = static_cast<int>(index.back());
        }
        entries_.push_back(std::move(entry));
        // Steps the last index; an index that reaches its group's size returns to 0 and carries to
        // the left. When g comes down to 0 the first group has wrapped too, and all combinations
        // are done.
        size_t g = groups.size();
        while (g > 0 && ++index[g - 1] == groups[g - 1].values.size()) index[--g] = 0;
        if (g == 0) break;
    }
}

void Manifest::read(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot open manifest");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) parseLine(line, file + ":" + std::to_string(number));
    // Built anew over all entries, so a path is also checked against the files read before.
    std::set<std::string> seen;
    for (const auto& entry : entries_)
        if (!seen.insert(entry.path).second) throw std::runtime_error(entry.source + ": path listed twice: " + entry.path);
}

}  // namespace assetgen

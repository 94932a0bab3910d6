// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The folders' layering, read from the sources themselves: no two folders
// include each other (directly or round a cycle), nothing outside the window
// includes a header of app/, and app/core, app/search and app/features do
// not include the window. A header that is generated into the build folder is not in the
// tree and is passed over.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = SOURCE_ROOT;
const char* const kFolders[] = {"app", "base", "content", "conjugation", "controls", "dictionary",
                                "shell", "speech", "tolvex", "workbook"};

// The layer a file belongs to: its top folder, with app/core, app/search and
// app/features apart from the window.
std::string LayerOf(const fs::path& relative) {
    auto part = relative.begin();
    const std::string top = part->string();
    if (top == "app" && std::next(part) != relative.end()) {
        const std::string second = std::next(part)->string();
        if (second == "core" || second == "search" || second == "features") return "app/" + second;
    }
    return top;
}

bool IsSource(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".h" || e == ".cpp" || e == ".in";
}

struct Tree {
    std::map<std::string, std::vector<fs::path>> byName; // file name -> files of that name (relative)
    std::vector<fs::path> files;                         // relative
};

Tree ReadTree() {
    Tree tree;
    for (const char* folder : kFolders)
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder))
            if (entry.is_regular_file() && IsSource(entry.path())) {
                const fs::path rel = fs::relative(entry.path(), kRoot);
                tree.files.push_back(rel);
                tree.byName[rel.filename().string()].push_back(rel);
            }
    return tree;
}

// The file an include names: a path from the root, a path beside the
// including file, or (for a bare name) the one file of that name; empty when
// it is not in the tree.
fs::path Resolve(const Tree& tree, const fs::path& from, const std::string& name) {
    if (fs::exists(kRoot / name) && name.find('/') != std::string::npos) return fs::path(name).lexically_normal();
    const fs::path beside = (from.parent_path() / name).lexically_normal();
    if (fs::exists(kRoot / beside)) return beside;
    const auto found = tree.byName.find(fs::path(name).filename().string());
    if (found != tree.byName.end() && found->second.size() == 1) return found->second.front();
    return {};
}

using Graph = std::map<std::string, std::map<std::string, std::string>>; // layer -> layer -> an example

Graph IncludeGraph() {
    const Tree tree = ReadTree();
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Graph graph;
    for (const fs::path& file : tree.files) {
        std::ifstream in(kRoot / file);
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const fs::path target = Resolve(tree, file, m[1].str());
            if (target.empty()) continue;
            const std::string from = LayerOf(file), to = LayerOf(target);
            if (from != to) graph[from].emplace(to, file.string() + " includes " + target.string());
        }
    }
    return graph;
}

bool Reaches(const Graph& graph, const std::string& from, const std::string& to, std::set<std::string>& seen,
             std::vector<std::string>& path) {
    if (!seen.insert(from).second) return false;
    const auto edges = graph.find(from);
    if (edges == graph.end()) return false;
    for (const auto& [next, example] : edges->second) {
        path.push_back(example);
        if (next == to || Reaches(graph, next, to, seen, path)) return true;
        path.pop_back();
    }
    return false;
}

TEST(Layering, NoFoldersIncludeEachOther) {
    const Graph graph = IncludeGraph();
    ASSERT_FALSE(graph.empty());
    for (const auto& [from, edges] : graph)
        for (const auto& [to, example] : edges) {
            std::set<std::string> seen;
            std::vector<std::string> back;
            if (Reaches(graph, to, from, seen, back)) {
                std::string cycle = example;
                for (const std::string& step : back) cycle += "\n  and " + step;
                ADD_FAILURE() << "cycle between " << from << " and " << to << ":\n  " << cycle;
            }
        }
}

TEST(Layering, OnlyTheWindowIncludesTheWindow) {
    for (const auto& [from, edges] : IncludeGraph()) {
        if (from == "app") continue;
        EXPECT_EQ(edges.count("app"), 0u) << from << " includes the window: " << edges.at("app");
        if (from.rfind("app/", 0) == 0) continue;
        for (const char* part : {"app/core", "app/search"})
            EXPECT_EQ(edges.count(part), 0u) << from << " includes " << part << ": " << edges.at(part);
    }
}

} // namespace

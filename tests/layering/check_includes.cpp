// The include check: every quoted #include under src/ names a file under src/
// ("gui/window/frmMain.h"), goes along an allowed edge between folders (the table below, from a
// folder down to the folders it may use), and no chain of includes leads back to where it started.
// A cycle is looked for between units, a header and its source file (gui/window/frmMain.h and .cpp)
// counting as one: frmMain.cpp including StartUp.h while StartUp.cpp includes frmMain.h is a cycle
// of two units even though no header includes itself.
//
//   check_includes SRC_DIR      checks the tree; prints each fault and fails when there is one
//   check_includes --self-test  checks small trees with known faults, to show each is found
#include <unistd.h>  // getpid: a folder of its own for the self-test

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers, top first, and the folders of each, top first. A folder includes its own files,
// the folders listed after it in its layer, and any folder of the layers its layer names. Nothing
// includes app/; core/ (what navarune-cli links) includes no other layer. This is the one table:
// the libraries in src/*/CMakeLists.txt link along the same edges.
struct Layer {
    std::string name;
    std::vector<std::string> folders;  // empty: the layer is one folder
    std::vector<std::string> uses;     // the layers below that it may include
};
const std::vector<Layer> kLayers = {
    {"app", {}, {"gui", "core"}},
    {"gui", {"window", "changesview", "history", "document", "rules", "controls"}, {"core"}},
    {"cli", {}, {"core"}},
    {"core", {"fields", "savedata", "rules", "settings", "codelists", "program", "base"}, {}},
};

// Every folder and the folders it may include besides itself, from the layers.
std::map<std::string, std::set<std::string>> AllowedEdges() {
    const auto foldersOf = [](const Layer& layer) {
        std::vector<std::string> folders;
        if (layer.folders.empty()) folders.push_back(layer.name);
        for (const std::string& folder : layer.folders)
            folders.push_back(layer.name + "/" + folder);
        return folders;
    };
    std::map<std::string, std::set<std::string>> edges;
    for (const Layer& layer : kLayers) {
        const std::vector<std::string> own = foldersOf(layer);
        for (std::size_t i = 0; i < own.size(); ++i) {
            std::set<std::string>& to = edges[own[i]];
            to.insert(own.begin() + i + 1, own.end());
            for (const std::string& used : layer.uses) {
                for (const Layer& below : kLayers) {
                    if (below.name != used) continue;
                    for (const std::string& folder : foldersOf(below)) to.insert(folder);
                }
            }
        }
    }
    return edges;
}

const std::map<std::string, std::set<std::string>> kAllowedEdges = AllowedEdges();

struct Faults {
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
};

std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp";
}

// A header the build generates from a template (Version.h.in gives Version.h) counts as that
// header, so that includes of it resolve and its own includes are checked.
bool IsHeaderTemplate(const fs::path& path) {
    return path.extension() == ".in" && IsSource(path.stem());
}

// Each source file (relative to root, with '/') and the quoted includes it names.
std::map<std::string, std::vector<std::string>> ReadIncludes(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::map<std::string, std::vector<std::string>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const bool isTemplate = IsHeaderTemplate(entry.path());
        if (!entry.is_regular_file() || !(IsSource(entry.path()) || isTemplate)) continue;
        fs::path relative = fs::relative(entry.path(), root);
        if (isTemplate) relative.replace_extension();
        const std::string name = relative.generic_string();
        std::vector<std::string>& includes = files[name];
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, include)) includes.push_back(match[1]);
        }
    }
    return files;
}

using Graph = std::map<std::string, std::vector<std::string>>;

// The cycles of a graph, each reported once as a chain of its nodes.
void FindCycles(const Graph& files, Faults& faults) {
    enum class Mark { None, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    const auto visit = [&](const auto& self, const std::string& file) -> void {
        marks[file] = Mark::OnPath;
        path.push_back(file);
        const auto found = files.find(file);
        if (found != files.end()) {
            for (const std::string& next : found->second) {
                if (!files.count(next)) continue;
                if (marks[next] == Mark::OnPath) {
                    std::string chain;
                    for (auto at = std::find(path.begin(), path.end(), next); at != path.end();
                         ++at)
                        chain += *at + " -> ";
                    faults.add("include cycle: " + chain + next);
                } else if (marks[next] == Mark::None) {
                    self(self, next);
                }
            }
        }
        path.pop_back();
        marks[file] = Mark::Done;
    };
    for (const auto& [file, includes] : files) {
        if (marks[file] == Mark::None) visit(visit, file);
    }
}

// A file's unit: its path without the extension.
std::string UnitOf(const std::string& file) {
    return fs::path(file).replace_extension().generic_string();
}

// Which unit includes which: a unit includes what any of its files includes, itself aside.
Graph UnitGraph(const Graph& files) {
    std::map<std::string, std::set<std::string>> units;
    for (const auto& [file, includes] : files) {
        std::set<std::string>& to = units[UnitOf(file)];
        for (const std::string& included : includes) {
            if (files.count(included) && UnitOf(included) != UnitOf(file))
                to.insert(UnitOf(included));
        }
    }
    Graph graph;
    for (const auto& [unit, to] : units) graph[unit].assign(to.begin(), to.end());
    return graph;
}

// The table itself must point one way: no folder may reach itself through other folders.
void CheckTableIsAcyclic(Faults& faults) {
    std::map<std::string, std::vector<std::string>> edges;
    for (const auto& [from, to] : kAllowedEdges) {
        edges[from].assign(to.begin(), to.end());
    }
    Faults cycles;
    FindCycles(edges, cycles);
    for (const std::string& line : cycles.lines) faults.add("allowed-edge table: " + line);
}

Faults Check(const fs::path& root) {
    Faults faults;
    CheckTableIsAcyclic(faults);
    const auto files = ReadIncludes(root);
    for (const auto& [file, includes] : files) {
        const std::string from = FolderOf(file);
        const auto allowed = kAllowedEdges.find(from);
        if (allowed == kAllowedEdges.end()) {
            faults.add(file + ": folder " + from + " is not in the table of allowed edges");
            continue;
        }
        for (const std::string& included : includes) {
            if (!files.count(included)) {
                // Generated files (moc) sit beside their source in the build tree.
                if (included.size() > 4 && included.substr(included.size() - 4) == ".moc") continue;
                faults.add(file + ": \"" + included + "\" is no file under src/");
                continue;
            }
            const std::string to = FolderOf(included);
            if (to != from && !allowed->second.count(to))
                faults.add(file + ": " + from + " may not include " + to + " (\"" + included +
                           "\")");
        }
    }
    FindCycles(UnitGraph(files), faults);
    return faults;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

bool Reports(const Faults& faults, const std::string& part) {
    return std::any_of(faults.lines.begin(), faults.lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// Small trees, each with one known fault (and one without), checked as the real tree is.
int SelfTest() {
    const fs::path root =
        fs::temp_directory_path() / ("navarune-layering-" + std::to_string(::getpid()));
    fs::remove_all(root);
    int failures = 0;
    const auto expect = [&](const char* what, bool ok) {
        std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
        if (!ok) ++failures;
    };

    Write(root / "clean/core/savedata/SaveData.h",
          "#pragma once\n#include \"core/base/Rounding.h\"\n");
    Write(root / "clean/core/base/Rounding.h", "#pragma once\n");
    Write(root / "clean/gui/window/frmMain.cpp",
          "#include \"core/savedata/SaveData.h\"\n#include \"gui/controls/Box.h\"\n#include "
          "<QWidget>\n");
    Write(root / "clean/gui/controls/Box.h", "#pragma once\n");
    expect("a tree that follows the table passes", Check(root / "clean").lines.empty());

    Write(root / "upward/gui/window/frmMain.h", "#pragma once\n");
    Write(root / "upward/gui/document/Load.cpp", "#include \"gui/window/frmMain.h\"\n");
    expect("an include of a folder above in the same layer is found",
           Reports(Check(root / "upward"), "gui/document may not include gui/window"));

    Write(root / "layer/gui/controls/Box.h", "#pragma once\n");
    Write(root / "layer/core/savedata/SaveFile.cpp", "#include \"gui/controls/Box.h\"\n");
    Write(root / "layer/cli/Cli.cpp", "#include \"gui/controls/Box.h\"\n");
    expect("an include of a layer above or beside is found",
           Reports(Check(root / "layer"), "core/savedata may not include gui/controls") &&
               Reports(Check(root / "layer"), "cli may not include gui/controls"));

    Write(root / "app/app/StartUp.h", "#pragma once\n");
    Write(root / "app/gui/window/frmMain.cpp", "#include \"app/StartUp.h\"\n");
    expect("an include of app/ is found",
           Reports(Check(root / "app"), "gui/window may not include app"));

    Write(root / "cycle/gui/window/frmMain.h", "#pragma once\n#include \"gui/window/Layout.h\"\n");
    Write(root / "cycle/gui/window/Layout.h", "#pragma once\n#include \"gui/window/Frames.h\"\n");
    Write(root / "cycle/gui/window/Frames.h", "#pragma once\n#include \"gui/window/frmMain.h\"\n");
    expect("a cycle of files within one folder is found",
           Reports(Check(root / "cycle"),
                   "include cycle: gui/window/Frames -> gui/window/frmMain "
                   "-> gui/window/Layout -> gui/window/Frames"));

    Write(root / "units/app/frmMain.h", "#pragma once\n");
    Write(root / "units/app/frmMain.cpp",
          "#include \"app/frmMain.h\"\n#include \"app/StartUp.h\"\n");
    Write(root / "units/app/StartUp.h", "#pragma once\n");
    Write(root / "units/app/StartUp.cpp",
          "#include \"app/StartUp.h\"\n#include \"app/frmMain.h\"\n");
    expect(
        "two units whose sources include each other's headers are a cycle",
        Reports(Check(root / "units"), "include cycle: app/StartUp -> app/frmMain -> app/StartUp"));

    Write(root / "generated/core/program/Version.h.in",
          "#pragma once\n#include \"app/StartUp.h\"\n");
    Write(root / "generated/app/StartUp.h", "#pragma once\n");
    Write(root / "generated/cli/Cli.cpp", "#include \"core/program/Version.h\"\n");
    expect("a header made from a template is that header, its includes checked",
           Reports(Check(root / "generated"), "core/program may not include app") &&
               !Reports(Check(root / "generated"), "is no file under src/"));

    Write(root / "missing/core/rules/Calendar.cpp", "#include \"Calendar.h\"\n");
    expect("an include that names no file under src/ is found",
           Reports(Check(root / "missing"), "\"Calendar.h\" is no file under src/"));

    Write(root / "unknown/extra/Thing.cpp", "\n");
    Write(root / "unknown/gui/Loose.cpp", "\n");
    expect("a folder outside the table is found",
           Reports(Check(root / "unknown"), "folder extra is not in the table") &&
               Reports(Check(root / "unknown"), "folder gui is not in the table"));

    fs::remove_all(root);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--self-test") return SelfTest();
    if (argc != 2 || !fs::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: check_includes SRC_DIR | --self-test\n");
        return 2;
    }
    const Faults faults = Check(argv[1]);
    for (const std::string& line : faults.lines) std::printf("%s\n", line.c_str());
    if (!faults.lines.empty()) {
        std::printf("%zu include faults\n", faults.lines.size());
        return 1;
    }
    std::printf("includes follow the layers; no include cycle\n");
    return 0;
}

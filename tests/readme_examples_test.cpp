// The README's examples of the command-line tools, run as they are written there: a reader who
// copies one must see it work. A command that writes into a file of the repository is run with
// its output kept aside and compared with that file, which must be what it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora {
namespace {

const std::string kSource = VELMORA_SOURCE_DIR;
const std::string kTools = VELMORA_TOOLS_DIR;
constexpr std::string_view kBuildDir = "build/release/";

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Example {
  std::string command;  // the shell line, the tool named by its place in this build
  std::string input;    // what a here-document gives its standard input
  std::string into;     // the repository file its output is sent to, if any
};

// The shell lines of the README's fenced blocks that run `tool`, with their here-documents.
std::vector<Example> ExamplesOf(std::string_view tool) {
  std::vector<Example> examples;
  const std::string readme = ReadText(kSource + "/README.md");
  const std::string start = std::string(kBuildDir) + std::string(tool) + ' ';
  const std::string bare = std::string(kBuildDir) + std::string(tool);
  std::size_t at = 0;
  bool fenced = false;
  while (at < readme.size()) {
    std::size_t end = readme.find('\n', at);
    if (end == std::string::npos) end = readme.size();
    std::string line = readme.substr(at, end - at);
    at = end + 1;
    if (line.rfind("```", 0) == 0) {
      fenced = !fenced;
      continue;
    }
    if (!fenced || (line.rfind(start, 0) != 0 && line != bare)) continue;
    Example example;
    if (const std::size_t comment = line.find("  #"); comment != std::string::npos)
      line.erase(comment);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (const std::size_t heredoc = line.find(" <<'"); heredoc != std::string::npos) {
      const std::size_t quote = line.find('\'', heredoc + 4);
      const std::string word = line.substr(heredoc + 4, quote - heredoc - 4);
      line.erase(heredoc);
      while (at < readme.size()) {
        end = readme.find('\n', at);
        if (end == std::string::npos) end = readme.size();
        const std::string body = readme.substr(at, end - at);
        at = end + 1;
        if (body == word) break;
        example.input += body + '\n';
      }
    }
    if (const std::size_t into = line.find(" > "); into != std::string::npos) {
      example.into = line.substr(into + 3);
      line.erase(into);
    }
    example.command = kTools + "/" + line.substr(kBuildDir.size());
    examples.push_back(example);
  }
  return examples;
}

struct Run {
  int status = -1;
  std::string output;
};

Run RunExample(const Example& example) {
  const auto input = std::filesystem::temp_directory_path() /
                     ("velmora-readme-" + std::to_string(::getpid()) + ".in");
  std::ofstream(input) << example.input;
  const std::string command =
      "cd '" + kSource + "' && " + example.command + " < '" + input.string() + "' 2>/dev/null";
  Run run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    run.status = pclose(pipe);
  }
  std::filesystem::remove(input);
  return run;
}

void RunsAsWritten(std::string_view tool, std::size_t at_least) {
  const std::vector<Example> examples = ExamplesOf(tool);
  EXPECT_GE(examples.size(), at_least) << "the README's examples of " << tool << " were not found";
  for (const Example& example : examples) {
    SCOPED_TRACE(example.command);
    const Run run = RunExample(example);
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(run.output.empty());
    if (!example.into.empty()) {
      EXPECT_EQ(run.output, ReadText(kSource + "/" + example.into));
    }
  }
}

TEST(ReadmeExamples, EveryAnalyzeCommandRunsAndWritesWhatTheRepositoryHolds) {
  RunsAsWritten("velmora-analyze", 6);
}

TEST(ReadmeExamples, EveryDriveScriptRuns) {
  RunsAsWritten("velmora-drive", 1);
}

}  // namespace
}  // namespace velmora

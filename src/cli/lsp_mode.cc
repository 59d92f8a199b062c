#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/files.h"
#include "cli/modes.h"
#include "cli/run.h"
#include "lsp/server.h"

namespace rdgen {
namespace {

const Mode& LspMode() { return FindMode("--lsp"); }

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
}

void ReplaceAll(std::string& text, const std::string& from,
                const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos;
       at += to.size())
    text.replace(at, from.size(), to);
}

// The modes run on copies of the editor's texts in a folder of the
// server's own, and their messages name the document instead of the copy.
class ModeRunnerInFolder {
 public:
  ModeRunnerInFolder() {
    std::string pattern =
        Utf8OfPath(std::filesystem::temp_directory_path() / "rdgen-lsp-XXXXXX");
    if (mkdtemp(pattern.data())) folder_ = PathOfUtf8(pattern);
  }
  ~ModeRunnerInFolder() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  ModeRunnerInFolder(const ModeRunnerInFolder&) = delete;
  ModeRunnerInFolder& operator=(const ModeRunnerInFolder&) = delete;

  lsp::ModeResult operator()(const lsp::ModeRun& run) const {
    if (folder_.empty())
      return {2, "", "rdgen: error: no temporary folder for the run\n"};
    const std::string document = FromUriPath(run.path);
    const std::filesystem::path grammar =
        folder_ / PathOfUtf8(document).filename();
    WriteFile(grammar, run.grammar);
    std::vector<std::string> arguments;
    if (!run.flag.empty()) arguments.push_back(run.flag);
    arguments.push_back(Utf8OfPath(grammar));
    arguments.insert(arguments.end(), run.options.begin(), run.options.end());
    lsp::ModeResult result;
    if (run.flag == "--diagram") {
      // Beside the document, not beside the copy.
      const auto o = std::find(run.options.begin(), run.options.end(), "-o");
      result.page = o != run.options.end() && o + 1 != run.options.end()
                        ? *(o + 1)
                        : DefaultPagePath(document);
      if (o == run.options.end())
        arguments.insert(arguments.end(), {"-o", result.page});
    }
    const std::filesystem::path output = folder_ / "output";
    if (run.read_output)
      arguments.insert(arguments.end(), {"-o", Utf8OfPath(output)});
    if (run.flag == "--try" && !run.sample_path.empty()) {
      arguments.push_back(FromUriPath(run.sample_path));
    } else if (run.flag == "--try") {
      const std::filesystem::path sample = folder_ / "sample";
      WriteFile(sample, run.sample);
      arguments.push_back(Utf8OfPath(sample));
    }
    std::ostringstream out;
    std::ostringstream err;
    result.status = Run(arguments, out, err, false);
    result.out = out.str();
    result.err = err.str();
    std::error_code ignored;
    if (run.read_output) {
      std::ifstream file(output, std::ios::binary);
      result.out.assign(std::istreambuf_iterator<char>(file), {});
      std::filesystem::remove(output, ignored);
    }
    std::filesystem::remove(grammar, ignored);
    for (std::string* text : {&result.out, &result.err}) {
      ReplaceAll(*text, Utf8OfPath(folder_ / "sample"), "<sample>");
      ReplaceAll(*text, Utf8OfPath(grammar), document);
    }
    return result;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

ExitCode RunLsp(std::vector<std::string>& arguments, const Console& console) {
  for (const std::string& argument : arguments)
    if (argument != "--stdio")
      return ReportBadCommand(console, LspMode(),
                              "unknown argument '" + argument + "'");
  const ModeRunnerInFolder runner;
  lsp::FdInput input(STDIN_FILENO);
  const int status =
      lsp::Serve(input, console.out,
                 [&runner](const lsp::ModeRun& run) { return runner(run); });
  return status == 0 ? kExitSuccess : kExitFault;
}

}  // namespace rdgen

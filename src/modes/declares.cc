#include <algorithm>
#include <set>

#include "base/function_name.h"
#include "base/host_names.h"
#include "modes/modes.h"
#include "trial/words.h"

namespace rdgen::modes {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The host FUNCTIONs that the emitted code calls: the names without a rule
// that can be FUNCTIONs (not "+" and the like, not the emitted code's own
// variables and statements).
std::vector<std::string> HostFunctions(const Model& model) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  model.ForEachHostCall([&](const Element& e) {
    if (IsPunctuationName(e.text())) return;
    const std::string name = FunctionName(e.text());
    const std::string upper = UpperCase(name);
    const bool framework_own =
        std::any_of(std::begin(host::kHostNames), std::end(host::kHostNames),
                    [&](const host::HostName& h) {
                      return h.kind != host::HostKind::kFunction &&
                             UpperCase(h.name) == upper;
                    });
    if (!framework_own && seen.insert(upper).second) names.push_back(name);
  });
  return names;
}

void WriteLine(Sink& out, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) out.Write(part);
  out.Write(kLineEnd);
}

// The framework's statements come first: every host needs GetWord and
// Errormsg, and the /BackTrack code calls the two that save and restore.
void WriteSubDeclarations(bool back_track, Sink& out) {
  for (const host::HostName& h : host::kHostNames)
    if (h.kind == host::HostKind::kStatement &&
        (back_track || !h.back_track_only))
      WriteLine(out, {"DECLARE SUB ", h.name, " ", h.parameters});
}

}  // namespace

void WriteDeclarations(const Model& model, const DeclaresRequest& request,
                       Sink& out) {
  WriteSubDeclarations(request.back_track, out);
  for (const Function& f : model.functions)
    WriteLine(out, {"DECLARE FUNCTION ", f.name(), "% ()"});
  for (const std::string& name : HostFunctions(model))
    WriteLine(out, {"DECLARE FUNCTION ", name, "% ()"});
  std::vector<std::string> terminals;
  for (const std::string& t : trial::Terminals(model)) terminals.push_back(t);
  std::stable_sort(terminals.begin(), terminals.end(),
                   [](const std::string& a, const std::string& b) {
                     return a.size() > b.size();
                   });
  WriteLine(out,
            {"' The grammar's terminals, longest first, after their count."});
  WriteLine(out, {"DATA ", std::to_string(terminals.size())});
  for (const std::string& t : terminals) WriteLine(out, {"DATA \"", t, "\""});
}

}  // namespace rdgen::modes

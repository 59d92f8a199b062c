#!/usr/bin/env bash
# The README's Neovim setup, copied from the README as it stands, opens a
# grammar of the extension it names, starts rdgen --lsp from PATH and shows
# the diagnostics of --check.
# Usage: readme_neovim_test.sh RDGEN; skipped (77) where Neovim is missing.
set -euo pipefail
rdgen="$(realpath "$1")"
if ! command -v nvim >/dev/null; then
  echo "Neovim is not installed (Debian: neovim): skipped"
  exit 77
fi
readme="$(dirname "$0")/../README.md"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sed -n '/^\*\*Neovim\*\*/,/^(Neovim 0\.8/p' "$readme" |
  sed -n 's/^    //p' >"$work/init.lua"
grep -q "rdgen', '--lsp'" "$work/init.lua"
mkdir "$work/bin"
ln -s "$rdgen" "$work/bin/rdgen"
printf 'e = e "+" t | t ;\nt = number ;\n' >"$work/g.ebnf"
cat >"$work/wait.lua" <<'LUA'
local found = vim.wait(10000, function()
  return #vim.diagnostic.get(0) > 0
end, 50)
local codes = {}
for _, d in ipairs(vim.diagnostic.get(0)) do table.insert(codes, d.code) end
local out = io.open(os.getenv('RESULT'), 'w')
out:write(vim.bo.filetype .. ' ' .. table.concat(codes, ' ') .. '\n')
out:close()
vim.cmd(found and 'qall!' or 'cquit! 1')
LUA
# Neovim's own files (its log, its state) go to the scratch folder.
if ! (cd "$work" && PATH="$work/bin:$PATH" HOME="$work" \
    XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" XDG_STATE_HOME="$work" \
    XDG_DATA_HOME="$work" RESULT="$work/result" \
    nvim --headless -n -u "$work/init.lua" g.ebnf -c "luafile $work/wait.lua" \
    </dev/null >"$work/nvim.log" 2>&1); then
  echo "no diagnostics arrived:"
  cat "$work/result" "$work/nvim.log" 2>/dev/null || true
  exit 1
fi
grep -q '^rdgen .*left-recursion' "$work/result" ||
  { echo "unexpected: $(cat "$work/result")"; exit 1; }
echo "README Neovim setup: passed"

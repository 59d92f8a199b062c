#!/usr/bin/env bash
# The README's Neovim setup, copied from the README as it stands, with the
# checkout at ~/rdgen as it assumes: a grammar of the extension editors/vim
# names gets the file type rdgen, omnifunc and the diagnostics of --check
# from rdgen --lsp on the PATH; the grammars of one folder share one
# server, also after :e!, which stops when the last of them is closed; and
# the settings arrive (backTrack = true gives the findings of /BackTrack).
# Usage: readme_neovim_test.sh RDGEN; skipped (77) where Neovim is missing.
set -euo pipefail
rdgen="$(realpath "$1")"
if ! command -v nvim >/dev/null; then
  echo "Neovim is not installed (Debian: neovim): skipped"
  exit 77
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sed -n '/^\*\*Neovim\*\*/,/^(Neovim 0\.8/p' "$root/README.md" |
  sed -n 's/^    //p' >"$work/init.lua"
grep -q "rdgen', '--lsp'" "$work/init.lua"
sed 's/backTrack = false/backTrack = true/' "$work/init.lua" >"$work/back.lua"
grep -q "backTrack = true" "$work/back.lua"
ln -s "$root" "$work/rdgen"
mkdir "$work/bin" "$work/g"
ln -s "$rdgen" "$work/bin/rdgen"
printf 'e = e "+" t | t ;\nt = number ;\n' >"$work/g/g.rdgen"
printf 'st = "if" c | "if" c "else" st ;\nc = "c" ;\n' >"$work/g/if.rdg"
cat >"$work/check.lua" <<'LUA'
local out = io.open(os.getenv('RESULT'), 'w')
local function say(...) out:write(table.concat({ ... }, ' ') .. '\n') end
local function codes(buffer)
  vim.wait(60000, function() return #vim.diagnostic.get(buffer) > 0 end, 50)
  local list = {}
  for _, d in ipairs(vim.diagnostic.get(buffer)) do table.insert(list, d.code) end
  table.sort(list)
  return table.concat(list, ',')
end
local first = vim.api.nvim_get_current_buf()
say('filetype', vim.bo.filetype, vim.bo.omnifunc)
say('codes', codes(first))
vim.cmd('edit if.rdg')
local second = vim.api.nvim_get_current_buf()
say('codes', codes(second))
vim.cmd('edit!')
vim.wait(300)
codes(second)
local seen, duplicates = {}, 0
for _, d in ipairs(vim.diagnostic.get(second)) do
  local key = d.lnum .. ':' .. d.col .. ':' .. d.message
  if seen[key] then duplicates = duplicates + 1 end
  seen[key] = true
end
say('clients', #vim.lsp.get_active_clients(), 'duplicates', duplicates)
vim.cmd('bwipeout ' .. first)
vim.cmd('bwipeout ' .. second)
local stopped = vim.wait(60000, function() return #vim.lsp.get_active_clients() == 0 end, 50)
say('stopped', tostring(stopped))
out:close()
vim.cmd('qall!')
LUA
run() {  # run INIT: Neovim's own files go to the scratch folder.
  (cd "$work/g" && PATH="$work/bin:$PATH" HOME="$work" \
    XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" XDG_STATE_HOME="$work" \
    XDG_DATA_HOME="$work" RESULT="$work/result" timeout 60 \
    nvim --headless -n -u "$work/$1" g.rdgen -c "luafile $work/check.lua" \
    </dev/null >"$work/nvim.log" 2>&1) || { cat "$work/nvim.log"; exit 1; }
}
expect() {  # expect PATTERN: a line of the result matches PATTERN whole
  grep -qxE "$1" "$work/result" ||
    { echo "expected '$1' in:"; cat "$work/result" "$work/nvim.log"; exit 1; }
}
run init.lua
expect 'filetype rdgen v:lua.vim.lsp.omnifunc'
expect 'codes left-recursion,undefined'
# The search's findings may follow the first publication.
expect 'codes first-conflict(,recogniser-.*)?'
expect 'clients 1 duplicates 0'
expect 'stopped true'
run back.lua
expect 'codes (recogniser-[a-z]+,)*swallowed-alternative'
echo "README Neovim setup: passed"

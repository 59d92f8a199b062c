# The npm packages of a test suite, sourced by the suites' scripts, which
# define skip MESSAGE (a message and exit 77) first.
# Installs the packages of the package.json `$1` into the folder `$2`,
# unless they are there already.
npm_install() {
  command -v node >/dev/null && command -v npm >/dev/null ||
    skip "node and npm are not installed (tools/install_deps installs them)"
  local manifest="$1" prefix="$2"
  shift 2
  if cmp -s "$manifest" "$prefix/package.json" && [ -d "$prefix/node_modules" ]; then
    return
  fi
  mkdir -p "$prefix"
  cp "$manifest" "$prefix/package.json"
  if ! (cd "$prefix" && npm install --no-audit --no-fund --no-package-lock \
          --loglevel=error "$@" >"$prefix/install.log" 2>&1); then
    rm -f "$prefix/package.json"
    if grep -qiE 'ENOTFOUND|ECONNREFUSED|ECONNRESET|ETIMEDOUT|EAI_AGAIN|network' \
         "$prefix/install.log"; then
      skip "the npm registry cannot be reached"
    fi
    cat "$prefix/install.log"
    exit 1
  fi
}

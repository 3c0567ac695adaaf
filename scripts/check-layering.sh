#!/usr/bin/env bash
# Two rules for the whole tree. Widgets and every other Qt include live in qt/ folders only.
# The libraries outside them are Qt-free; those that use QtCore value types today stand on
# the list below by file (empty: none does). The build checks the same rule for what the
# libraries link (cmake/LobirexLayering.cmake), so the configure step fails on a Qt-free
# library that links a Qt module.
set -euo pipefail
cd "$(dirname "$0")/.."
qtcore_allowed=()
# A Qt header, or one of our own qt/ headers (which bring Qt with them).
hits=$(grep -rnE '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt[a-z]*/|Qt[A-Za-z]*/|[a-z_/]*/qt/)' src \
  --include='*.h' --include='*.cpp' | grep -v '^src/\([^:]*/\)\?qt/[^:]*:' || true)
for allowed in "${qtcore_allowed[@]}"; do
  hits=$(grep -v "^$allowed:" <<< "$hits" || true)
done
if [ -n "$hits" ]; then
  echo "Qt include outside a qt/ folder:" >&2
  echo "$hits" >&2
  exit 1
fi

# Includes follow the links of the libraries: the map in CONTRIBUTING.md ("Layers and
# libraries") names each folder's library and what it links. A file may include from its own
# folder and from every folder its library reaches through those links.
if ! disallowed=$(grep -rnE '^\s*#\s*include\s*"[a-z_]+/' src --include='*.h' --include='*.cpp' |
  awk -F'|' '
    # The map: folder, library, links.
    FNR == NR {
      if ($0 ~ /^## Layers and libraries/) { inmap = 1; next }
      if ($0 ~ /^## /) inmap = 0
      if (inmap && $0 ~ /^\| *[a-z]/ && $2 !~ /folder/) {
        if (NF == 6) {  # | folder | library | holds | links |
          folder = $2; lib = $3; links = $5
          gsub(/ /, "", folder); gsub(/ |Lobirex::/, "", lib); gsub(/ /, "", links)
          lib_of[folder] = lib; links_of[lib] = links; folders++
        } else if (NF == 5) {  # | folder inside a library | holds | includes from |
          folder = $2; from = $4
          gsub(/ /, "", folder); gsub(/ /, "", from)
          inner_from[folder] = "," from ","
        }
      }
      next
    }
    # The longest folder inside a library that holds a path below src/.
    function inner_of(path,   f, best) {
      best = ""
      for (f in inner_from)
        if (index(path, f "/") == 1 && length(f) > length(best)) best = f
      return best
    }
    # The longest folder of the map that holds a path below src/.
    function folder_of(path,   f, best) {
      best = ""
      for (f in lib_of)
        if (index(path, f "/") == 1 && length(f) > length(best)) best = f
      return best
    }
    # Whether library `from` reaches library `to` through its links.
    function reaches(from, to,   queue, head, tail, seen, cur, n, i, parts) {
      if ((from SUBSEP to) in reach_memo) return reach_memo[from, to]
      head = 1; tail = 1; queue[1] = from; seen[from] = 1
      while (head <= tail) {
        cur = queue[head++]
        if (cur == to) return reach_memo[from, to] = 1
        n = split(links_of[cur], parts, ",")
        for (i = 1; i <= n; i++)
          if (parts[i] != "" && !(parts[i] in seen)) { seen[parts[i]] = 1; queue[++tail] = parts[i] }
      }
      return reach_memo[from, to] = 0
    }
    {
      line = $0
      split(line, head, ":"); file = substr(head[1], 5)
      target = line; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      from = folder_of(file); to = folder_of(target)
      if (from == "" || to == "") next
      if (from == to) {
        inner = inner_of(file); innerTo = inner_of(target)
        if (inner != "" && innerTo != "" && inner != innerTo &&
            index(inner_from[inner], "," innerTo ",") == 0) {
          print line "   (" inner " may not include " innerTo ")"; bad = 1
        }
        next
      }
      if (!reaches(lib_of[from], lib_of[to])) {
        print line "   (" from " may not include " to ")"; bad = 1
      }
    }
    END {
      if (!folders) { print "No map of layers and libraries found in CONTRIBUTING.md"; exit 1 }
      exit bad
    }' CONTRIBUTING.md -); then
  echo "Include that the library map does not allow:" >&2
  echo "$disallowed" >&2
  exit 1
fi
echo "layering: ok"

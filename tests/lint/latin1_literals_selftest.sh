#!/usr/bin/env bash
# Runs the Latin-1 lint on small made-up trees: it passes a clean tree and fails one with a
# Chinese text in a Latin-1 wrapper, one with a folder missing and one with a file it cannot read.
set -u
lint="$(dirname "$0")/latin1_literals.sh"
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
failures=0

# make_tree NAME: the four folders the lint reads, each with one clean file.
make_tree() {
  local tree="$work/$1" d
  for d in src tests tools bench; do
    mkdir -p "$tree/$d"
    printf '%s\n' 'auto a = QLatin1String("plain");' 'auto b = QStringLiteral("再见");' >"$tree/$d/ok.cpp"
  done
  echo "$tree"
}

# expect NAME WANTED_STATUS TREE
expect() {
  local name="$1" wanted="$2" tree="$3" out status
  out=$(bash "$lint" "$tree" 2>&1)
  status=$?
  if [ "$status" -eq "$wanted" ]; then
    echo "ok: $name (status $status)"
  else
    echo "FAIL: $name: status $status, wanted $wanted"
    echo "$out"
    failures=$((failures + 1))
  fi
}

expect "clean tree" 0 "$(make_tree clean)"

tree=$(make_tree chinese)
printf 'auto c = QLatin1String("%s");\n' 再见 >>"$tree/src/ok.cpp"
expect "Chinese inside QLatin1String" 1 "$tree"

tree=$(make_tree missing)
rm -r "$tree/bench"
expect "a folder missing" 1 "$tree"

# Root reads every file whatever its mode, so the unreadable case needs an ordinary user.
if [ "$(id -u)" -ne 0 ]; then
  tree=$(make_tree unreadable)
  chmod 000 "$tree/tools/ok.cpp"
  expect "an unreadable file" 1 "$tree"
fi

[ "$failures" -eq 0 ]

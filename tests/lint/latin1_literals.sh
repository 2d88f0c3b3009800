#!/usr/bin/env bash
# Fails when a QLatin1String/QLatin1Char/QLatin1StringView wraps a non-ASCII literal.
set -u
hits=$(grep -rnP 'QLatin1(String|Char|StringView)\s*\(\s*["'"'"'][^"'"'"']*[^\x00-\x7F]' "$1/src" "$1/tests" "$1/tools" "$1/bench" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Non-ASCII text inside a Latin-1 wrapper (use QStringLiteral):"
  echo "$hits"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Fails when a QLatin1String/QLatin1Char/QLatin1StringView wraps a non-ASCII literal. A grep
# that cannot read what it was given (a missing folder, an unreadable file, no -P support)
# fails the lint too: a search that did not run has found nothing.
set -u
hits=$(grep -rnP 'QLatin1(String|Char|StringView)\s*\(\s*["'"'"'][^"'"'"']*[^\x00-\x7F]' "$1/src" "$1/tests" "$1/tools" "$1/bench")
status=$?
if [ "$status" -eq 0 ]; then
  echo "Non-ASCII text inside a Latin-1 wrapper (use QStringLiteral):"
  echo "$hits"
  echo "0 passed, 1 failed"
  exit 1
fi
if [ "$status" -ne 1 ]; then
  echo "The search failed (grep exit status $status); nothing was checked."
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"

# Writes a small seed corpus and runs the text import fuzzer for a bounded time.
# Expects FUZZER (the built program) and WORK (a folder for the corpus and crash files).
file(REMOVE_RECURSE "${WORK}/corpus")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
string(ASCII 13 CR)
string(ASCII 10 LF)
set(NL "${CR}${LF}")
file(WRITE "${WORK}/corpus/book.txt" "九位传票 2011${NL}2011年8月${NL}1234.05 9876543.21 ${NL}1000.01 2000.02${NL}")
file(WRITE "${WORK}/corpus/spaces.txt" "T${NL}1111 2222 3333 4444 5555 6666 7777 8888 9${NL}1     2    3${LF}4 ${CR}5")
file(WRITE "${WORK}/corpus/empty-title.txt" "${NL}1 2 3${NL}")
file(WRITE "${WORK}/corpus/bom.txt" "\xEF\xBB\xBFtitle${NL}${NL}1 2")
# GBK bytes (传票, an invalid lead byte, a cut character) cannot be written as text by CMake;
# the fuzzer reaches them from the ASCII seeds quickly.
execute_process(COMMAND "${FUZZER}" -max_total_time=30 -max_len=4096 -timeout=10 -rss_limit_mb=1024
                        "-artifact_prefix=${WORK}/artifacts/" "${WORK}/corpus"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the text import fuzzer found a problem (exit ${result}); see ${WORK}/artifacts")
endif()

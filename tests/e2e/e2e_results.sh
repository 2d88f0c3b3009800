# The results window after a run, as a teacher uses it: a ledger practice writes a row beside
# another student's older one; the history viewer opens from the menu, F2 opens 成绩分析; the
# name list (Tab, Down) keeps the one student; F3 asks for a file, whose name is typed into the
# real save dialog; the file holds the header and that student's row alone.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

e2e_start_logged_in 李四 2026001 会计3 \
    "insert into 数据块(类型, 标题, 数据块, 生成时间, 密码) values('台帐', '练习账本', '123 4567.5 89', '', '');" \
    "insert into 历史记录(记录时间, 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 评分标准, 持续时间, 对, 错, 成绩)
     values('2026-03-02', '会计3', '王五', '打地鼠', '练习', '147', '整数随机,小数0,3关', '和120满160', '1:0', 50, 1, 90);"

e2e_step "a ledger run: keypad 3 and Enter, 随机数据快, one cell"
e2e_focus "$E2E_MENU"
e2e_keys KP_3 KP_Enter
LEDGER=$(e2e_wait_window '^台账录入$' 15) || e2e_fail "the ledger window did not open"
e2e_focus "$LEDGER"
e2e_keys Down KP_Enter
e2e_keypad_number 123
e2e_keys KP_Add
e2e_stop_and_farewell "$LEDGER"
e2e_keys Escape
e2e_wait_gone '^台账录入$' 10 || e2e_fail "the ledger window stayed open"
ROW=$(e2e_sql "select 记录时间, 考试难度, 持续时间, 对, 错 from 历史记录 where 姓名 = '李四';") ||
    e2e_fail "cannot read the run's row"
IFS='|' read -r DATE LEVEL DURATION RIGHT WRONG <<<"$ROW"

e2e_step "open the history viewer and the results window with F2"
e2e_open_history
e2e_keys F2
RESULTS=$(e2e_wait_window '^成绩分析$' 10) || e2e_fail "F2 did not open the results window"
e2e_focus "$RESULTS"

e2e_step "filter on the student: Tab to the name list, Down to 李四"
e2e_keys Tab Down

e2e_step "export with F3, typing the file name into the save dialog"
FILE="$E2E_DIR/results.csv"
e2e_keys F3
SAVE=$(e2e_wait_window '^导出成绩$' 10) || e2e_fail "F3 did not open the save dialog"
e2e_focus "$SAVE"
e2e_keys ctrl+a
xdotool type --delay 20 "$FILE"
e2e_keys Return
DONE=$(e2e_wait_window '^成功$' 10) || e2e_fail "no confirmation of the export"
e2e_focus "$DONE"
e2e_keys Return
e2e_wait_gone '^成功$' 10 || e2e_fail "the confirmation stayed open"

e2e_step "check the file"
[ -f "$FILE" ] || e2e_fail "no file $FILE"
e2e_expect_equal "byte-order mark" "efbbbf" "$(head -c 3 "$FILE" | od -An -tx1 | tr -d ' \n')"
e2e_expect_equal "line ends" 2 "$(grep -c $'\r$' "$FILE")"
mapfile -t LINES < <(tail -c +4 "$FILE" | tr -d '\r')
e2e_expect_equal "lines" 2 "${#LINES[@]}"
e2e_expect_equal "header" "序号,记录时间,班级,姓名,形式,模块,范围,考试难度,持续时间,对,错,成绩,速度,速度单位,正确率(%)" \
    "${LINES[0]}"
# The difficulty holds a comma, so it stands in quotes.
PREFIX="1,$DATE,会计3,李四,台帐录入,练习,练习账本,\"$LEVEL\",$DURATION,$RIGHT,$WRONG,"
[[ "${LINES[1]}" == "$PREFIX"* ]] || e2e_fail "row '${LINES[1]}' does not start with '$PREFIX'"
echo "   ok: row = ${LINES[1]}"

e2e_step "Esc closes the results window, then the viewer"
e2e_focus "$RESULTS"
e2e_keys Escape
e2e_wait_gone '^成绩分析$' 10 || e2e_fail "the results window stayed open"
e2e_focus "$VIEWER"
e2e_keys Escape
e2e_wait_gone '^历史记录查询$' 10 || e2e_fail "the history viewer stayed open"
echo "PASS"

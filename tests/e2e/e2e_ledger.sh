# A ledger practice as a student runs it: log in with the mouse, keypad 3 and Enter opens the
# ledger, Enter confirms the settings and starts, numbers typed on the keypad and left with "+"
# and Enter, F4 stops, Enter on "再见" writes the history row, Esc returns to the menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

# One stored block, so "随机数据快" draws it and the shown numbers are known.
e2e_start_logged_in 李四 2026001 会计3 \
    "insert into 数据块(类型, 标题, 数据块, 生成时间, 密码) values('台帐', '练习账本', '123 4567.5 89 1000 2', '', '');"

e2e_step "open the ledger with keypad 3 and Enter"
e2e_focus "$E2E_MENU"
e2e_keys KP_3 KP_Enter
LEDGER=$(e2e_wait_window '^台账录入$' 15) || e2e_fail "the ledger window did not open"
e2e_focus "$LEDGER"

e2e_step "choose 随机数据快 and start with Enter"
e2e_keys Down KP_Enter

e2e_step "type three cells"
e2e_keypad_number 123
e2e_keys KP_Add
e2e_keypad_number 4567.5
e2e_keys KP_Enter
e2e_keypad_number 9
e2e_keys KP_Add

e2e_stop_and_farewell "$LEDGER"

e2e_step "check the history row"
e2e_expect_sql "rows written" 1 "select count(*) from 历史记录;"
ROW=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 对, 错, 成绩 from 历史记录;") || e2e_fail "cannot read the row"
IFS='|' read -r CLASS NAME MODULE FORM RANGE RIGHT WRONG SCORE <<<"$ROW"
e2e_expect_equal "class" "会计3" "$CLASS"
e2e_expect_equal "name" "李四" "$NAME"
e2e_expect_equal "module" "台帐录入" "$MODULE"
e2e_expect_equal "form" "练习" "$FORM"
e2e_expect_equal "range" "练习账本" "$RANGE"
e2e_expect_equal "right" 2 "$RIGHT"
e2e_expect_equal "wrong" 1 "$WRONG"
e2e_expect_equal "score" 2.0 "$SCORE"

e2e_step "Esc returns to the main menu"
e2e_keys Escape
e2e_wait_gone '^台账录入$' 10 || e2e_fail "the ledger window stayed open"
e2e_wait_window '^Tallvex$' 10 >/dev/null || e2e_fail "the main menu did not come back"
echo "PASS"

# A left-right comparison practice as a student runs it: log in with the mouse, keypad 4 and
# Enter opens 左右对照, Enter confirms the settings and starts, numbers typed on the keypad and
# left with "+" and Enter, F4 stops with the focus still in a typed row, keys pressed after the
# stop change nothing, Enter on "再见" writes the history row, Esc returns to the menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

# One stored block, so "随机数据快" draws it and the shown numbers are known.
e2e_start_logged_in 王五 2026002 会计2 \
    "insert into 数据块(类型, 标题, 数据块, 生成时间, 密码) values('台帐', '对照练习', '123 4567.5 89 1000 2', '', '');"

e2e_step "open 左右对照 with keypad 4 and Enter"
e2e_focus "$E2E_MENU"
e2e_keys KP_4 KP_Enter
WIN=$(e2e_wait_window '^左右对照$' 15) || e2e_fail "the left-right comparison window did not open"
e2e_focus "$WIN"

e2e_step "choose 随机数据快 and start with Enter"
e2e_keys Down KP_Enter

e2e_step "type four rows, the last one left in the focus"
e2e_keypad_number 123
e2e_keys KP_Add
e2e_keypad_number 4567.5
e2e_keys KP_Enter
e2e_keypad_number 9
e2e_keys KP_Add
e2e_keypad_number 1000

e2e_step "stop with F4; what is typed afterwards is not taken"
! e2e_panel_shown "$WIN" || e2e_fail "a panel stands over the run before F4"
e2e_keys F4
e2e_wait_panel "$WIN" 10 || e2e_fail "no end panel after F4"
e2e_keypad_number 2
e2e_keys KP_Add
e2e_keypad_number 5
e2e_keys Down

e2e_step "leave the end panel with Enter on 再见"
e2e_db_mark
e2e_keys KP_Enter

e2e_step "check the history row"
e2e_expect_sql "rows written" 1 "select count(*) from 历史记录;"
ROW=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 对, 错, 成绩 from 历史记录;") || e2e_fail "cannot read the row"
IFS='|' read -r CLASS NAME MODULE FORM RANGE LEVEL RIGHT WRONG SCORE <<<"$ROW"
e2e_expect_equal "class" "$E2E_USER_CLASS" "$CLASS"
e2e_expect_equal "name" "$E2E_USER_NAME" "$NAME"
e2e_expect_equal "module" "左右对照" "$MODULE"
e2e_expect_equal "form" "练习" "$FORM"
e2e_expect_equal "range" "对照练习" "$RANGE"
e2e_expect_equal "difficulty" "" "$LEVEL"
# The row in the focus at the stop (1000) is judged then and counts.
e2e_expect_equal "right" 3 "$RIGHT"
e2e_expect_equal "wrong" 1 "$WRONG"
e2e_expect_equal "score" 3.0 "$SCORE"

e2e_step "Esc returns to the main menu"
e2e_keys Escape
e2e_wait_gone '^左右对照$' 10 || e2e_fail "the left-right comparison window stayed open"
e2e_wait_window '^Tallvex$' 10 >/dev/null || e2e_fail "the main menu did not come back"
echo "PASS"

# A match-and-clear game as a student plays it: log in with the mouse, keypad 2 and Enter opens
# the game, one Enter confirms the settings and starts at once, penguins are cleared by typing
# their numbers on the keypad (no Enter needed; "-" deletes a digit that matched nothing), F4 ends
# the game, Enter on "再见" writes the history row, Esc returns to the main menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

# A stored block for the range list (without one the window opens with "数据库中没有内容").
e2e_start_logged_in 钱七 2026008 会计1 \
    "insert into 数据块(类型, 标题, 数据块) values('数字', '练习块', '12 34 56 78');"

e2e_step "open the game with keypad 2 and Enter"
e2e_focus "$E2E_MENU"
e2e_keys KP_2 KP_Enter
GAME=$(e2e_wait_window '^消消看$' 15) || e2e_fail "the match-and-clear window did not open"
e2e_focus "$GAME"

e2e_step "one Enter confirms the settings and starts the game"
e2e_keys KP_Enter

e2e_step "clear penguins by typing their numbers"
# One-digit numbers from 1 to 9. Each digit either clears a penguin at once or stays in the box,
# and "-" takes it out again, so every penguin on the field is cleared without a wrong entry.
# The keys are the keypad's as it sends them with Num Lock off (End is 1, Down 2 … Prior 9); the
# game reads them as the digits, and xdotool presses no Num Lock around them.
for round in 1 2; do
    for k in KP_End KP_Down KP_Next KP_Left KP_Begin KP_Right KP_Home KP_Up KP_Prior; do
        e2e_keys "$k" KP_Subtract
    done
done
e2e_panel_shown "$GAME" && e2e_fail "a panel stands over the game before it ended"

e2e_stop_and_farewell "$GAME"

e2e_step "check the history row"
ROW=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 对 > 0, 错 from 历史记录;") ||
    e2e_fail "cannot read the row"
IFS='|' read -r CLASS NAME MODULE FORM RANGE LEVEL HIT WRONG <<<"$ROW"
e2e_expect_equal "class" "会计1" "$CLASS"
e2e_expect_equal "name" "钱七" "$NAME"
e2e_expect_equal "module" "消消看" "$MODULE"
e2e_expect_equal "form" "练习" "$FORM"
e2e_expect_equal "range" "随机" "$RANGE"
e2e_expect_equal "difficulty" "整数1,小数0,1关" "$LEVEL"
e2e_expect_equal "penguins cleared" 1 "$HIT"
# Neither the Enter that started the game nor the one that said goodbye is a wrong entry.
e2e_expect_equal "wrong entries" 0 "$WRONG"

e2e_step "Esc returns to the main menu"
e2e_keys Escape
e2e_wait_gone '^消消看$' 10 || e2e_fail "the match-and-clear window stayed open"
e2e_wait_window '^Tallvex$' 10 >/dev/null || e2e_fail "the main menu did not come back"
echo "PASS"

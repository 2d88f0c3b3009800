# A whack-a-mole game as a student plays it: log in with the mouse, keypad 1 and Enter opens the
# game, Enter confirms the settings, Enter starts the game and is its first key, keypad keys are
# judged while the moles come and go, a press of Num Lock ends the game, Enter on "再见" writes
# the history row with the level, Esc returns to the main menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

# Keys sent to the game window itself, each handled before the next.
game_keys() {
    local k
    for k in "$@"; do
        xdotool key --window "$GAME" "$k"
        sleep 0.12
    done
}

e2e_start_logged_in 赵六 2026007 会计2

e2e_step "open the game with keypad 1 and Enter"
e2e_focus "$E2E_MENU"
e2e_keys KP_1 KP_Enter
GAME=$(e2e_wait_window '^打地鼠$' 15) || e2e_fail "the whack-a-mole window did not open"
e2e_focus "$GAME"

e2e_step "Enter confirms the settings, a second Enter starts"
e2e_keys KP_Enter KP_Enter

e2e_step "play a few keys"
# The keypad as it sends with Num Lock off (End is 1, Begin 5, Next 3, Insert 0, Delete "."):
# these keys need no Num Lock, so xdotool presses nothing around them, and the game reads them
# as the digits whatever the Num Lock state is.
game_keys KP_End KP_Begin KP_Next KP_Insert KP_Add KP_Delete KP_Multiply
e2e_panel_shown "$GAME" && e2e_fail "a panel stands over the game before it ended"

e2e_step "Num Lock costs 100 points: the next tick ends the game"
game_keys Num_Lock
# An Enter pressed before that tick would be judged as a game key.
e2e_wait_panel "$GAME" 15 || e2e_fail "no game-over panel after Num Lock"

e2e_step "leave the game-over panel with Enter"
e2e_db_mark
e2e_keys KP_Enter

e2e_step "check the history row"
e2e_expect_sql "rows written" 1 "select count(*) from 历史记录;"
ROW=$(e2e_sql "select 班级, 姓名, 考试形式, 模块, 考试范围, 考试难度, 对 + 错 from 历史记录;") ||
    e2e_fail "cannot read the row"
IFS='|' read -r CLASS NAME MODULE FORM RANGE LEVEL JUDGED <<<"$ROW"
e2e_expect_equal "class" "会计2" "$CLASS"
e2e_expect_equal "name" "赵六" "$NAME"
e2e_expect_equal "module" "打地鼠" "$MODULE"
e2e_expect_equal "form" "练习" "$FORM"
e2e_expect_equal "range" "随机" "$RANGE"
e2e_expect_equal "difficulty" "整数随机,小数0,1关" "$LEVEL"
# The Enter that started the game, seven keypad keys and Num Lock.
e2e_expect_equal "judged keys" 9 "$JUDGED"

e2e_step "Esc returns to the main menu"
e2e_keys Escape
e2e_wait_gone '^打地鼠$' 10 || e2e_fail "the whack-a-mole window stayed open"
e2e_wait_window '^Tallvex$' 10 >/dev/null || e2e_fail "the main menu did not come back"
echo "PASS"

# A nine-digit voucher practice as a student runs it: log in with the mouse, keypad 6 and Enter
# opens 翰林提传票 on an empty database, which makes a book (Enter on the notice, Enter keeps the
# offered title); Tab from the book selector and Space tick "起始位" so the first group is face A, row 1, pages 1 to 20 and
# the second pages 21 to 40 of the same row; Enter starts, Enter leaves the turn-the-page notice.
# The numbers are read from the stored book and keyed on the keypad: the whole first group with
# "+", then in the second group one right number with "+" and one wrong with Enter. F4 stops,
# Enter on "再见" writes the history row, Esc returns to the menu.
source "${TALLVEX_E2E_LIB:-$(dirname "$0")/e2e_lib.sh}"

e2e_start_logged_in 王五 2026003 会计1
e2e_open_voucher_with_new_book 6 翰林提传票 dere 2000
e2e_start_voucher_at_first_page

e2e_step "key the first group: face A, row 1, pages 1 to 20, each with +"
for ((k = 0; k < 20; k++)); do
    e2e_keypad_number "${BOOK[k]}"
    e2e_keys KP_Add
done

e2e_step "+ opens the second group (pages 21 to 40): one right with +, one wrong with Enter"
e2e_keys KP_Add
e2e_keypad_number "${BOOK[20]}"
e2e_keys KP_Add
# The book's number with one more digit is never the number itself.
e2e_keypad_number "${BOOK[21]}7"
e2e_keys KP_Enter
# Let the clock tick so the score and the time are taken.
sleep 1.5

e2e_stop_and_farewell "$VOUCHER"

# 20 of the first group and the first of the second are right; the number ended with Enter is
# wrong. Only the whole right group counts for the score (百分制 is off).
e2e_expect_voucher_history 翰林提传票 21 1 20.0
echo "PASS"

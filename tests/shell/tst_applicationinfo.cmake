# Needs the display platform (screens): see scripts/sanitizers.sh for what that means there.
set_tests_properties(tst_applicationinfo PROPERTIES LABELS gui)

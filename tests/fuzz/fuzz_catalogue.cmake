set(FUZZ_LIBS jzkcatalogue)

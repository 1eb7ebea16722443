set(FUZZ_LIBS jzkboardlink)

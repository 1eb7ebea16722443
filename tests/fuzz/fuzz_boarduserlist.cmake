set(FUZZ_LIBS jzkmodels)

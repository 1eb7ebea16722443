set(FUZZ_LIBS jzkwebservices)

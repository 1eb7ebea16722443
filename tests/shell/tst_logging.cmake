# The log file handler is written from several threads at once.
set_property(TEST tst_logging APPEND PROPERTY LABELS threads)

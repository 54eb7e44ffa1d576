# Plays a seeded run of the simulator with its trace on and compares the trace's SHA-256 with the
# one pinned in the test. Any change in how either side plays, deals or scores changes the digest;
# when that change is meant, run this script with the new digest printed in its failure.
#   cmake -DSIM=<quorvane-sim> -DOUT=<trace file> -DDIGEST=<sha256> -DARGS=<sim args;...> -P TraceDigest.cmake
execute_process(COMMAND ${SIM} ${ARGS} --trace ${OUT} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "quorvane-sim failed: ${result}")
endif()
file(SHA256 ${OUT} actual)
if(NOT actual STREQUAL DIGEST)
    message(FATAL_ERROR "The seeded run's trace changed.\n  pinned: ${DIGEST}\n  now:    ${actual}\n"
        "If the change in play is meant, pin the new digest in tests/opponent/CMakeLists.txt.")
endif()

# The English catalog as lupdate writes it from the sources today, compared with the one checked
# in: a text marked without running quorvane_lupdate fails here, naming the difference.
#   cmake -DLUPDATE=... -DPYTHON=... -DFILL=... -DSRC=<sources> -DTS=<checked-in catalog>
#         -DWORK=<scratch folder> "-DOPTIONS=..." -P CheckCatalogCurrent.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(fresh ${WORK}/quorvane_en.ts)
file(COPY_FILE ${TS} ${fresh})
string(REPLACE " " ";" options "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} ${SRC} -ts ${fresh}
    RESULT_VARIABLE lupdate_result OUTPUT_QUIET ERROR_VARIABLE lupdate_errors)
if(NOT lupdate_result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${lupdate_errors}")
endif()
execute_process(COMMAND ${PYTHON} ${FILL} ${fresh} RESULT_VARIABLE fill_result)
if(NOT fill_result EQUAL 0)
    message(FATAL_ERROR "the English plurals could not be filled")
endif()
execute_process(COMMAND diff -u ${TS} ${fresh} OUTPUT_VARIABLE difference RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${TS} is not what the sources mark; build the target quorvane_lupdate "
        "and commit the English catalog:\n${difference}")
endif()

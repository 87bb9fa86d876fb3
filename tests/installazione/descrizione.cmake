# cmake -DSORGENTI=folder -P descrizione.cmake: the README opens with the
# program's description, word for word, as the package and the manual page
# have it.
file(READ ${SORGENTI}/distribuzione/linux/descrizione.txt Descrizione)
file(READ ${SORGENTI}/README.md Leggimi)
string(REGEX REPLACE "[ \t\n]+" " " Descrizione "${Descrizione}")
string(STRIP "${Descrizione}" Descrizione)
string(REGEX REPLACE "[ \t\n]+" " " Leggimi "${Leggimi}")
string(FIND "${Leggimi}" "# Garvelo ${Descrizione} " Dove)
if(NOT Dove EQUAL 0)
  message(FATAL_ERROR "README.md does not open with distribuzione/linux/descrizione.txt")
endif()

# Makes what a Windows user downloads, run by cmake -P once the program is
# built: the portable folder (the program, stripped, and the licences), its
# zip and the installer. Every file dated by the release day and taken in a
# fixed order, so that the same sources give the same bytes.
foreach(Voce IN ITEMS PROGRAMMA STRIP ZIP MAKENSIS NSI_IN USCITA NOME VERSIONE EPOCA LICENZE)
  if(NOT DEFINED ${Voce})
    message(FATAL_ERROR "Pacchetti.cmake wants -D${Voce}=")
  endif()
endforeach()

set(Base ${NOME}-${VERSIONE}-windows-x64)
set(Portatile ${USCITA}/${NOME})
file(REMOVE_RECURSE ${Portatile})
file(MAKE_DIRECTORY ${Portatile})
# Strip writes a time into the header, as the linker was told not to: none.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
                        ${STRIP} --strip-all -o ${Portatile}/garvelo.exe ${PROGRAMMA}
                COMMAND_ERROR_IS_FATAL ANY)
# The licences: LICENZE is a list of DESTINATION=SOURCE pairs, a source
# folder copied whole.
foreach(Coppia IN LISTS LICENZE)
  string(REGEX MATCH "^([^=]+)=(.+)$" _ "${Coppia}")
  set(Destinazione ${Portatile}/${CMAKE_MATCH_1})
  if(IS_DIRECTORY ${CMAKE_MATCH_2})
    file(COPY ${CMAKE_MATCH_2}/ DESTINATION ${Destinazione})
  else()
    get_filename_component(Cartella ${Destinazione} DIRECTORY)
    file(MAKE_DIRECTORY ${Cartella})
    file(COPY_FILE ${CMAKE_MATCH_2} ${Destinazione})
  endif()
endforeach()

file(GLOB_RECURSE File RELATIVE ${Portatile} ${Portatile}/*)
list(SORT File)
file(GLOB_RECURSE Cartelle LIST_DIRECTORIES true RELATIVE ${Portatile} ${Portatile}/*)
list(REMOVE_ITEM Cartelle ${File})
# Deepest first, for the uninstaller's RMDir.
list(SORT Cartelle ORDER DESCENDING)

set(Byte 0)
set(GARVELO_RIMUOVI_FILE "")
foreach(F IN LISTS File)
  file(SIZE ${Portatile}/${F} Misura)
  math(EXPR Byte "${Byte} + ${Misura}")
  string(REPLACE "/" "\\" W "${F}")
  string(APPEND GARVELO_RIMUOVI_FILE "  Delete \"$INSTDIR\\${W}\"\n")
endforeach()
set(GARVELO_RIMUOVI_CARTELLE "")
foreach(C IN LISTS Cartelle)
  string(REPLACE "/" "\\" W "${C}")
  string(APPEND GARVELO_RIMUOVI_CARTELLE "  RMDir \"$INSTDIR\\${W}\"\n")
endforeach()
math(EXPR GARVELO_KB "(${Byte} + 1023) / 1024")

# Every file and folder dated by the release day: the zip and the installer
# keep the dates.
execute_process(COMMAND find ${Portatile} -exec touch -h -d @${EPOCA} {} +
                COMMAND_ERROR_IS_FATAL ANY)

# The zip: the folder under the program's name, files in sorted order, no
# other times or owners than those dates, in local times that are UTC's.
set(Zip ${USCITA}/${Base}.zip)
list(TRANSFORM File PREPEND ${NOME}/ OUTPUT_VARIABLE Elenco)
list(JOIN Elenco "\n" Elenco)
file(WRITE ${USCITA}/elenco.txt "${Elenco}\n")
file(REMOVE ${Zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -q -X -9 ${Zip} -@
                INPUT_FILE ${USCITA}/elenco.txt WORKING_DIRECTORY ${USCITA} COMMAND_ERROR_IS_FATAL ANY)

# The installer, from the same folder.
set(GARVELO_INSTALLATORE ${USCITA}/${Base}-installa.exe)
set(GARVELO_CARTELLA_PORTATILE ${Portatile})
configure_file(${NSI_IN} ${USCITA}/installa.nsi @ONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${EPOCA}
                        ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${USCITA}/installa.nsi
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${Zip}")
message(STATUS "${GARVELO_INSTALLATORE}")

# Compiles the interface icons we use from the npm package @fluentui/svg-icons
# (MIT, installed by scripts/setup) into a Qt resource. Each icon is reachable
# as ":/icons/<name>.svg".
set(FLUENT_ICON_DIR ${CMAKE_SOURCE_DIR}/node_modules/@fluentui/svg-icons/icons)
if(NOT EXISTS ${FLUENT_ICON_DIR})
  message(FATAL_ERROR "Icon package missing: run scripts/setup first")
endif()

# alias = file name in the package (without the folder)
set(NOMIREL_ICONS
  robot=bot_24_regular.svg
  people=people_24_regular.svg
  tiles=grid_24_regular.svg
  history=history_24_regular.svg
  power=power_24_regular.svg
  settings=settings_24_regular.svg
  sync=arrow_sync_24_regular.svg
  close=dismiss_24_regular.svg
  education=hat_graduation_24_regular.svg
  application=apps_24_regular.svg
  shield=shield_24_regular.svg
  quick_note=note_24_regular.svg
  info=info_24_regular.svg
  success=checkmark_circle_24_regular.svg
  warning=warning_24_regular.svg
  error=error_circle_24_regular.svg
  add=add_24_regular.svg
  subtract=subtract_24_regular.svg
  chevron_down=chevron_down_24_regular.svg
)

set(_qrc "<RCC><qresource prefix=\"/icons\">\n")
foreach(pair IN LISTS NOMIREL_ICONS)
  string(REPLACE "=" ";" parts ${pair})
  list(GET parts 0 alias)
  list(GET parts 1 file)
  if(NOT EXISTS ${FLUENT_ICON_DIR}/${file})
    message(FATAL_ERROR "Icon ${file} not found in @fluentui/svg-icons")
  endif()
  string(APPEND _qrc "  <file alias=\"${alias}.svg\">${FLUENT_ICON_DIR}/${file}</file>\n")
endforeach()
string(APPEND _qrc "</qresource></RCC>\n")
set(NOMIREL_ICON_QRC ${CMAKE_CURRENT_BINARY_DIR}/fluent_icons.qrc)
file(WRITE ${NOMIREL_ICON_QRC}.in "${_qrc}")
configure_file(${NOMIREL_ICON_QRC}.in ${NOMIREL_ICON_QRC} COPYONLY)

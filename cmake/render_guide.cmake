# Renders the user guide: docs/guide/guide.md to OUTPUT/index.html with its pictures in
# OUTPUT/images. Run by the build:
#   cmake -DPANDOC=<pandoc> -DSOURCE=<docs/guide> -DOUTPUT=<folder> -DVERSION=<x.y.z> -P render_guide.cmake
cmake_minimum_required(VERSION 3.25)
foreach(variable PANDOC SOURCE OUTPUT VERSION)
  if(NOT ${variable})
    message(FATAL_ERROR "render_guide: give -D${variable}=...")
  endif()
endforeach()

# Pictures no longer in the guide's folder must not linger in the rendered one.
file(REMOVE_RECURSE ${OUTPUT}/images)
file(MAKE_DIRECTORY ${OUTPUT}/images)
file(GLOB images ${SOURCE}/images/*.png)
if(images)
  file(COPY ${images} DESTINATION ${OUTPUT}/images)
endif()

execute_process(
  COMMAND ${PANDOC} ${SOURCE}/guide.md --from=markdown --to=html5 --standalone --toc --toc-depth=2
          --include-in-header=${SOURCE}/guide-style.html
          --metadata=pagetitle:Quenchel\ user\ guide --metadata=subtitle:Version\ ${VERSION}
          --output=${OUTPUT}/index.html.new
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "render_guide: pandoc failed (${status})")
endif()
file(RENAME ${OUTPUT}/index.html.new ${OUTPUT}/index.html)

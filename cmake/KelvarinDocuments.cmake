# The documents every install carries under share/doc/kelvarin: README.md, docs/ and examples/ as
# the repository lays them out, so that a link that works in the repository works in the copy
# (scripts/check-doc-links.py checks both).
install(FILES README.md DESTINATION share/doc/kelvarin)
install(DIRECTORY docs examples DESTINATION share/doc/kelvarin)

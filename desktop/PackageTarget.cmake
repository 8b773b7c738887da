# Read by cpack when it runs, for a cross build's package: dpkg-shlibdeps, which cpack starts,
# looks up the libraries and the objdump of the architecture that DEB_HOST_ARCH names.
set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})

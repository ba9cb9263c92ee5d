// Stands in for libmavix_skel.so, which is loaded with the library but never called.

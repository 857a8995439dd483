# SPDX-License-Identifier: GPL-3.0-or-later
# mirtovan_gzip(IN OUT): OUT is IN compressed with gzip -9n at build time.
function(mirtovan_gzip in out)
  add_custom_command(
    OUTPUT ${out}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${in} ${out}
    DEPENDS ${in}
    COMMENT "Compressing ${in}"
    VERBATIM)
endfunction()

# SPDX-License-Identifier: MIT
# The languages Tickaro ships, one i18n/tickaro_LANG.ts each. A new language joins this list.
set(TICKARO_LANGUAGES de fr es it pt_BR ru uk pl ja zh_CN)

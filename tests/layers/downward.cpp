// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Built as part of the pages library, this compiles: every layer below the pages is in reach.
#include "core/TextFile.h"
#include "deck/DataPaths.h"
#include "export/PdfFile.h"
#include "imaging/PictureLoader.h"
#include "meanings/TriadTable.h"
#include "pages/TriadsPage.h"
#include "reading/SpreadReading.h"
#include "search/SearchIndex.h"
#include "toolkit/TImage.h"

// See windows.h beside this file: what the handle owner's traits name.
#pragma once
typedef struct _IMAGELIST* HIMAGELIST;
extern "C" int WINAPI ImageList_Destroy(HIMAGELIST);

// Every command the main window takes, by name, once: the menus, the accelerator
// tables, the toolbar, the command table and the test bench's UI driver use these names.
// The numbers are fixed: the menus of older versions and the UI text file's labels are
// tied to them. Plain defines, so that the resource compiler reads them too; the UI driver
// takes each name without its IDM_ prefix ("command RUN_PER_ROW").
#pragma once

// FILE menu
#define IDM_PICK_DWG 37844
#define IDM_PICK_DXF 37845
#define IDM_COLLECT_FOLDER_DWG 37827
#define IDM_COLLECT_FOLDER_DXF 37829
#define IDM_COLLECT_TREE_DWG 37838
#define IDM_COLLECT_TREE_DXF 37837
#define IDM_FOLDER_SELECT 37842  // the Japanese menu only
#define IDM_DELETE_SELECTED 32
#define IDM_DELETE_ALL 34
#define IDM_EXIT 105

// Search menu
#define IDM_SEARCH 37857
#define IDM_SELECT_ALL 37836
#define IDM_SELECT_NONE 37828

// EDIT menu
#define IDM_EDIT_ROW 37833
#define IDM_COPY_ROW 37841
#define IDM_PASTE_ROW 37840
#define IDM_EDIT_COLUMN 37834
#define IDM_APPLY_FILE_NAME_RULES 37847
#define IDM_FILE_NAME_RULES 37848
#define IDM_SET_FROM_DRAWING 37878  // Dovevar's own, after the file-name rules
#define IDM_DRAWING_RULES 37879
#define IDM_UNDO 37875
#define IDM_REDO 37876

// Row menu
#define IDM_ADD_ROWS_1 37861
#define IDM_ADD_ROWS_5 37862
#define IDM_ADD_ROWS_10 37863
#define IDM_ADD_ROWS_50 37864
#define IDM_LAYOUT_NUMBERS 37866
#define IDM_LAYOUT_ROWS 37880  // Dovevar's own, at the menu's end

// Start menu, with Dovevar's own commands at its end
#define IDM_RUN_ALL 37832
#define IDM_RUN_SELECTED 37830
#define IDM_RUN_PER_ROW 37846
#define IDM_RUN_TIMER 37851
#define IDM_CHECK_LIST 37870
#define IDM_OPEN_RUN_REPORT 37871
#define IDM_EXTRAS_SETTINGS 37872
#define IDM_STOP_RUN 37873
#define IDM_SELECT_FAILED_ROWS 37874
#define IDM_SELECT_RUN_AGAIN_ROWS 37881

// List file menu
#define IDM_SAVE_LIST 37849
#define IDM_LOAD_LIST 37850
#define IDM_SAVE_SCRIPT_ALL 37852
#define IDM_SAVE_SCRIPT_SELECTED 37853

// Configuration menu
#define IDM_INITIAL_VALUES 37826
#define IDM_PRINTER_LIST 37831
#define IDM_SCRIPT_SELECTION 37843
#define IDM_ENVIRONMENT 41
#define IDM_SHOW_RUN_SCRIPT 37835
#define IDM_LANGUAGE 55
#define IDM_PREVIEW_PANE 37877  // Dovevar's own, after a separator at the menu's end

// Help menu, and the exit at the end of the menu bar
#define IDM_MANUAL 51
#define IDM_ABOUT 53
#define IDM_FAMILY 30001  // the Japanese menu only
#define IDM_VERSION 104
#define IDM_EXIT_BAR 27

// The toolbar's buttons, in their order from 330
#define IDM_TB_FOLDER_SELECT 330
#define IDM_TB_COLLECT_TREE_DWG 331
#define IDM_TB_COLLECT_FOLDER_DWG 332
#define IDM_TB_COLLECT_FOLDER_DXF 333
#define IDM_TB_PICK_DWG 334
#define IDM_TB_DELETE 335  // the selected rows, or every row when none is selected
#define IDM_TB_RUN 336     // the selected rows, or every row when none is selected
#define IDM_TB_PRINTER_LIST 337
#define IDM_TB_INITIAL_VALUES 338
#define IDM_TB_EDIT_ROW 339
#define IDM_TB_COPY_ROW 340
#define IDM_TB_PASTE_ROW 341
#define IDM_TB_EDIT_COLUMN 342
#define IDM_TB_MOVE_ROW_DOWN 343
#define IDM_TB_MOVE_ROW_UP 344
#define IDM_TB_MANUAL 345
#define IDM_TB_EXIT 346

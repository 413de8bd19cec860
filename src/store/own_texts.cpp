/*
 * Holds the program's own texts in four languages in one table: one row for each OwnText value,
 * one column for each language. ownText picks the cell, falling back to English for a language
 * number outside 0 to 3. fillText then puts values into a pattern's numbered placeholders, so
 * callers pick a text and then fill it, as loadDespiteInternetMark does with the file path.
 * Numbered placeholders let each language place values in its own order; the Japanese rows-checked
 * text, for instance, names {1} before {0}.
 */
#include "store/own_texts.h"

#include <array>

namespace dovevar {
namespace {

// Language numbers 0 to 3 index these columns directly, the same range keepSettingsInRange allows
// for moji_type.
constexpr int kLanguages = 4;
using Row = std::array<std::u16string_view, kLanguages>;  // Japanese, English, Korean, Chinese

// Rows must follow the order of OwnText, because ownText indexes by the enum's integer value. The
// array holds OwnText::kCount rows: one row too many does not compile, while too few do compile
// and leave the last rows as empty texts. A placeholder is one digit in braces, so a pattern can
// use at most ten values.
constexpr std::array<Row, static_cast<int>(OwnText::kCount)> kTexts = {{
    {u"リストのチェック", u"Check list", u"목록 검사", u"检查列表"},
    {u"{1} 行をチェックし、{0} 件の問題が見つかりました。", u"{0} problems found in {1} rows checked.",
     u"{1}행을 검사하여 {0}건의 문제를 찾았습니다.", u"检查了 {1} 行，发现 {0} 个问题。"},
    {u"{0} 行をチェックし、問題は見つかりませんでした。", u"No problems found in {0} rows checked.",
     u"{0}행을 검사했으며 문제가 없습니다.", u"检查了 {0} 行，没有发现问题。"},
    {u"このまま実行しますか？", u"Run anyway?", u"그대로 실행하시겠습니까?", u"仍要运行吗？"},
    {u"行", u"Row", u"행", u"行"},
    {u"列", u"Column", u"열", u"列"},
    {u"問題", u"Problem", u"문제", u"问题"},
    {u"問題の行を選択", u"Select these rows", u"문제 행 선택", u"选择这些行"},
    {u"閉じる", u"Close", u"닫기", u"关闭"},
    {u"実行する", u"Run anyway", u"실행", u"仍然运行"},
    {u"キャンセル", u"Cancel", u"취소", u"取消"},
    {u"図面がありません: {0}", u"Drawing not found: {0}", u"도면이 없습니다: {0}", u"找不到图纸: {0}"},
    {u"インストールされていないプリンタです: {0}", u"Printer not installed: {0}",
     u"설치되지 않은 프린터입니다: {0}", u"未安装的打印机: {0}"},
    {u"使用禁止のプリンタです: {0}", u"Printer is prohibited: {0}", u"사용 금지된 프린터입니다: {0}",
     u"禁止使用的打印机: {0}"},
    {u"用紙 {0} は {1} にありません", u"Paper {0} is not offered by {1}", u"용지 {0}은(는) {1}에 없습니다",
     u"{1} 不提供纸张 {0}"},
    {u"印刷スタイルがありません: {0}", u"Plot style not found: {0}", u"플롯 스타일이 없습니다: {0}",
     u"找不到打印样式: {0}"},
    {u"セルの制御文字はスクリプトに書きません: {0}", u"Control characters in the cell are left out of the script: {0}",
     u"셀의 제어 문자는 스크립트에 쓰지 않습니다: {0}", u"单元格中的控制字符不写入脚本: {0}"},
    {u"スクリプトにファイル名かフォルダの列がありません", u"The Script set has no file-name or folder column",
     u"스크립트에 파일 이름 또는 폴더 열이 없습니다", u"脚本没有文件名或文件夹列"},
    {u"{0}/{1} {2}、{3}、残り約 {4}", u"{0}/{1} {2}, {3}, about {4} left", u"{0}/{1} {2}, {3}, 약 {4} 남음",
     u"{0}/{1} {2}，{3}，约剩 {4}"},
    {u"{0} 行を一括実行中", u"{0} rows in one run", u"{0}행 일괄 실행 중", u"一次运行 {0} 行"},
    {u"完了 {0}、失敗 {1}", u"{0} done, {1} failed", u"완료 {0}, 실패 {1}", u"完成 {0}，失败 {1}"},
    {u"実行レポートを書き込めません: {0}", u"The run report could not be written: {0}",
     u"실행 보고서를 쓸 수 없습니다: {0}", u"无法写入运行报告: {0}"},
    {u"実行レポートを開けません: {0}", u"The run report could not be opened: {0}",
     u"실행 보고서를 열 수 없습니다: {0}", u"无法打开运行报告: {0}"},
    {u"拡張設定", u"Extras settings", u"확장 설정", u"扩展设置"},
    {u"実行の前にリストをチェックする", u"Check the list before each run", u"실행 전에 목록 검사",
     u"运行前检查列表"},
    {u"1 行ごとの起動の制限時間（秒、0 = なし）:", u"Time limit of one start per row (seconds, 0 = none):",
     u"행마다 실행의 제한 시간(초, 0 = 없음):", u"每行启动的时间限制（秒，0 = 无）:"},
    {u"OK", u"OK", u"확인", u"确定"},
    {u"Dovevar で予期しない問題が起きました。図面リストは保存しました。"
     u"作業を保存して Dovevar を起動し直してください。",
     u"Something went wrong in Dovevar. The Drawing list has been saved; "
     u"save your work and start Dovevar again.",
     u"Dovevar에서 예기치 않은 문제가 발생했습니다. 도면 목록은 저장했습니다. "
     u"작업을 저장하고 Dovevar를 다시 시작하십시오.",
     u"Dovevar 发生了意外问题。图纸列表已保存；请保存您的工作并重新启动 Dovevar。"},
    {u"Dovevar で予期しない問題が起き、図面リストを保存できませんでした。"
     u"作業を保存して Dovevar を起動し直してください。",
     u"Something went wrong in Dovevar, and the Drawing list could not be saved; "
     u"save your work and start Dovevar again.",
     u"Dovevar에서 예기치 않은 문제가 발생하여 도면 목록을 저장하지 못했습니다. "
     u"작업을 저장하고 Dovevar를 다시 시작하십시오.",
     u"Dovevar 发生了意外问题，图纸列表未能保存；请保存您的工作并重新启动 Dovevar。"},
    {u"はい", u"Yes", u"예", u"是"},
    {u"いいえ", u"No", u"아니요", u"否"},
    {u"実行レポートに書けません ({0})。実行の終わりにもう一度書きます。",
     u"The run report could not be written ({0}); it is tried again at the end of the run.",
     u"실행 보고서를 쓸 수 없습니다 ({0}). 실행이 끝날 때 다시 씁니다.",
     u"无法写入运行报告 ({0})；运行结束时再试一次。"},
    {u"選択したファイルが多すぎて受け取れませんでした。数回に分けて選ぶか、フォルダごと集めてください。",
     u"Too many files were picked to be taken at once. Pick them in smaller groups, or collect their folder.",
     u"선택한 파일이 너무 많아 받을 수 없습니다. 여러 번에 나누어 선택하거나 폴더째 모으십시오.",
     u"一次选择的文件太多，无法接收。请分几次选择，或按文件夹收集。"},
    {u"完了 {0}、実行中 {1}、残り {2} 行、{3}、残り約 {4}", u"{0} done, {1} running, {2} left, {3}, about {4} left",
     u"완료 {0}, 실행 중 {1}, 남은 행 {2}, {3}, 약 {4} 남음", u"完成 {0}，运行中 {1}，剩余 {2} 行，{3}，约剩 {4}"},
    {u"完了 {0}、実行中 {1}、残り {2} 行", u"{0} done, {1} running, {2} left", u"완료 {0}, 실행 중 {1}, 남은 행 {2}",
     u"完成 {0}，运行中 {1}，剩余 {2} 行"},
    {u"停止しました: 完了 {0}、未完了 {1}", u"Stopped: {0} done, {1} not done", u"중지됨: 완료 {0}, 미완료 {1}",
     u"已停止: 完成 {0}，未完成 {1}"},
    {u"実行中の図面が終わったら停止します…", u"Stopping after the drawings that run now...",
     u"실행 중인 도면이 끝나면 중지합니다...", u"正在运行的图纸结束后停止..."},
    {u"実行中の CAD アプリケーションを今すぐ終了しますか？作業中の図面は完了しません。",
     u"End the running CAD application now? The drawing it works on will not be finished.",
     u"실행 중인 CAD 애플리케이션을 지금 종료하시겠습니까? 작업 중인 도면은 완료되지 않습니다.",
     u"立即结束正在运行的 CAD 应用程序吗？正在处理的图纸将不会完成。"},
    {u"実行中です。実行を停止して、停止したら Dovevar を閉じますか？",
     u"A run is going on. Stop the run and close Dovevar once it has stopped?",
     u"실행 중입니다. 실행을 중지하고 중지되면 Dovevar를 닫으시겠습니까?",
     u"正在运行。停止运行并在停止后关闭 Dovevar 吗？"},
    {u"実行レポートの最後の実行に失敗した行はありません。", u"The last run in the run report has no failed rows.",
     u"실행 보고서의 마지막 실행에 실패한 행이 없습니다.", u"运行报告中的最后一次运行没有失败的行。"},
    {u"最後の実行で失敗した {0} 行を選択しました", u"{0} failed rows of the last run selected",
     u"마지막 실행에서 실패한 {0}행을 선택했습니다", u"已选择最后一次运行中失败的 {0} 行"},
    {u"同時に起動する CAD の数 (1～8):", u"CAD processes at once (1 to 8):", u"동시에 실행할 CAD 수 (1~8):",
     u"同时启动的 CAD 数 (1～8):"},
    {u"ドロップされた {0} 個のファイルは図面でもフォルダでもないため、追加しませんでした。",
     u"{0} dropped files are neither drawings nor folders and were not added.",
     u"끌어 놓은 파일 {0}개는 도면도 폴더도 아니므로 추가하지 않았습니다.",
     u"拖放的 {0} 个文件既不是图纸也不是文件夹，未添加。"},
    {u"フォルダ選択", u"Choose a folder", u"폴더 선택", u"选择文件夹"},
    {u"選択{0}", u"Use {0}", u"선택{0}", u"选择{0}"},
    {u"選択フォルダ名{0}（「･･･」にて設定して下さい）", u"Favourite folder {0} (set it with \"･･･\")",
     u"즐겨찾기 폴더 {0} (\"･･･\"로 설정하십시오)", u"收藏文件夹 {0}（用“･･･”设置）"},
    {u"上記以外でフォルダ選択", u"Choose another folder", u"다른 폴더 선택", u"选择其他文件夹"},
    {u"元に戻しました: {0}、{1} 行", u"Undo: {0}, {1} rows", u"실행 취소: {0}, {1}행", u"已撤销：{0}，{1} 行"},
    {u"元に戻しました: {0}、1 行", u"Undo: {0}, 1 row", u"실행 취소: {0}, 1행", u"已撤销：{0}，1 行"},
    {u"やり直しました: {0}、{1} 行", u"Redo: {0}, {1} rows", u"다시 실행: {0}, {1}행", u"已重做：{0}，{1} 行"},
    {u"やり直しました: {0}、1 行", u"Redo: {0}, 1 row", u"다시 실행: {0}, 1행", u"已重做：{0}，1 行"},
    {u"元に戻す操作はありません", u"Nothing to undo", u"실행 취소할 작업이 없습니다", u"没有可撤销的操作"},
    {u"やり直す操作はありません", u"Nothing to redo", u"다시 실행할 작업이 없습니다", u"没有可重做的操作"},
    {u"列が変わったため、元に戻す履歴を消去しました", u"The columns changed: undo and redo start afresh",
     u"열이 바뀌어 실행 취소 기록을 지웠습니다", u"列已更改，撤销记录已清除"},
    {u"図面の収集", u"collection", u"도면 수집", u"图纸收集"},
    {u"ファイル名で変換", u"changed by file name", u"파일명으로 변환", u"按文件名变换"},
    {u"セル編集", u"cell edit", u"셀 편집", u"单元格编辑"},
    {u"１行編集", u"one-line edit", u"1줄 편집", u"1行编辑"},
    {u"１列編集", u"one-column edit", u"1열 편집", u"1列编辑"},
    {u"１行PASTE", u"one-line paste", u"1줄 붙여넣기", u"1行粘贴"},
    {u"行追加", u"add rows", u"줄 추가", u"添加行"},
    {u"行移動", u"move row", u"줄 이동", u"移动行"},
    {u"レイアウト連番", u"layout numbers", u"레이아웃 연번", u"布局编号"},
    {u"削除", u"delete", u"삭제", u"删除"},
    {u"並べ替え", u"sort", u"정렬", u"排序"},
    {u"リスト読込", u"list load", u"리스트 읽기", u"读取列表"},
    {u"図面から設定", u"set from the drawing", u"도면에서 설정", u"从图纸设置"},
    {u"レイアウトごとに１行", u"a row per layout", u"레이아웃마다 1행", u"每个布局一行"},
    {u"フォルダを調べています: {1} 個中 {0} 個", u"Looking into folders: {0} of {1} found",
     u"폴더를 살펴보는 중: 찾은 {1}개 중 {0}개", u"正在查看文件夹: 已找到 {1} 个，已查看 {0} 个"},
    {u"図面を読み込んでいます: フォルダ {1} 個中 {0} 個", u"Reading drawings: folder {0} of {1}",
     u"도면을 읽는 중: 폴더 {1}개 중 {0}개", u"正在读取图纸: 第 {0} 个文件夹，共 {1} 个"},
    {u"リストファイルがありません: {0}", u"The list file does not exist: {0}", u"목록 파일이 없습니다: {0}",
     u"列表文件不存在: {0}"},
    {u"実行レポートはまだありません。最初の実行で {0} に書かれます。",
     u"There is no run report yet. The first run writes it to {0}.",
     u"실행 보고서가 아직 없습니다. 첫 실행 때 {0}에 씁니다.", u"还没有运行报告。第一次运行时将写入 {0}。"},
    {u"実行の記録 {0} 件を実行レポート {1} に書けません。ほかのプログラムが開いています。"
     u"そのプログラムで閉じてから「はい」を押すと書きます。「いいえ」を押すと記録は失われます。",
     u"{0} records of the runs could not be written to the run report {1}: another program holds it. "
     u"Close it there, then choose Yes to write them. No leaves them out.",
     u"실행 기록 {0}건을 실행 보고서 {1}에 쓸 수 없습니다. 다른 프로그램이 열고 있습니다. "
     u"그 프로그램에서 닫은 뒤 [예]를 누르면 씁니다. [아니요]를 누르면 기록이 없어집니다.",
     u"无法将 {0} 条运行记录写入运行报告 {1}：其他程序正在使用它。请在该程序中关闭后选择“是”写入；选择“否”将丢弃这些记录。"},
    {u"{0} 形式 · プレビュー {1} × {2}", u"{0} format · preview {1} × {2}", u"{0} 형식 · 미리 보기 {1} × {2}",
     u"{0} 格式 · 预览 {1} × {2}"},
    {u"{0} 形式 · この図面にはプレビューがありません", u"{0} format · no preview in this drawing",
     u"{0} 형식 · 이 도면에는 미리 보기가 없습니다", u"{0} 格式 · 此图纸中没有预览"},
    {u"{0} 形式 · プレビューを読めません", u"{0} format · the preview cannot be read",
     u"{0} 형식 · 미리 보기를 읽을 수 없습니다", u"{0} 格式 · 无法读取预览"},
    {u"図面がありません", u"Drawing not found", u"도면이 없습니다", u"找不到图纸"},
    {u"図面を読めません", u"The drawing cannot be read", u"도면을 읽을 수 없습니다", u"无法读取图纸"},
    {u"このバージョンで読める図面ではありません", u"Not a drawing this version reads",
     u"이 버전에서 읽을 수 있는 도면이 아닙니다", u"不是此版本能读取的图纸"},
    {u"図枠: {0} {1}, {2}", u"Frame: {0} {1}, {2}", u"도곽: {0} {1}, {2}", u"图框: {0} {1}, {2}"},
    {u"図枠なし · 図面範囲: {0} {1}, {2}", u"No frame · extents: {0} {1}, {2}", u"도곽 없음 · 도면 범위: {0} {1}, {2}",
     u"无图框 · 图形范围: {0} {1}, {2}"},
    {u"図枠: 見つかりません", u"Frame: none found", u"도곽: 찾지 못했습니다", u"图框: 未找到"},
    {u"図枠: DXF コピーがまだありません", u"Frame: no DXF copy yet", u"도곽: DXF 사본이 아직 없습니다",
     u"图框: 尚无 DXF 副本"},
    {u"図枠: 図面を読めません", u"Frame: the drawing cannot be read", u"도곽: 도면을 읽을 수 없습니다",
     u"图框: 无法读取图纸"},
    {u"縦", u"portrait", u"세로", u"纵向"},
    {u"横", u"landscape", u"가로", u"横向"},
    {u"{0} 個の図面に DXF コピーがありません: 先にスクリプト設定「{1}」で実行してください",
     u"{0} drawings need a DXF copy: run the set \"{1}\" over them first",
     u"도면 {0}개에 DXF 사본이 필요합니다: 먼저 스크립트 설정 \"{1}\"(으)로 실행하십시오",
     u"{0} 个图纸需要 DXF 副本：请先用脚本设置“{1}”运行它们"},
    {u"DXFコピー", u"DXF copies", u"DXF 사본", u"DXF 副本"},
    {u"{0} 個の図面を読めませんでした (見つからない、壊れている、または図面ではありません)",
     u"{0} drawings could not be read: missing, damaged or not a drawing",
     u"도면 {0}개를 읽을 수 없었습니다 (없음, 손상됨 또는 도면이 아님)", u"{0} 个图纸无法读取（不存在、已损坏或不是图纸）"},
    {u"図面から設定しました: {1} 行中 {0} 行", u"Set from the drawing: {0} of {1} rows",
     u"도면에서 설정했습니다: {1}행 중 {0}행", u"已从图纸设置：{1} 行中的 {0} 行"},
    {u"{0} 個の図面をレイアウトごとの {1} 行にしました", u"{0} drawings became {1} rows, one per layout",
     u"도면 {0}개를 레이아웃마다 {1}행으로 만들었습니다", u"已将 {0} 个图纸变为每个布局一行，共 {1} 行"},
    {u"{0} 個の図面にはペーパー空間のレイアウトがありません", u"{0} drawings have no paper-space layout",
     u"도면 {0}개에는 도면 공간 레이아웃이 없습니다", u"{0} 个图纸没有图纸空间布局"},
    {u"レイアウトごとの行のほかに、モデル空間の行も残しますか?",
     u"Besides a row per layout, keep a row for model space too?",
     u"레이아웃마다 만드는 행 외에 모델 공간의 행도 남기시겠습니까?", u"除了每个布局一行之外，是否还保留模型空间的一行？"},
    {u"図面を読んでいます: {1} 個中 {0} 個 (Esc で中止)", u"Reading drawings: {0} of {1} (Esc stops)",
     u"도면을 읽는 중: {1}개 중 {0}개 (Esc로 중지)", u"正在读取图纸：第 {0} 个，共 {1} 个（按 Esc 停止）"},
    {u"図面から設定", u"Rules from the drawing", u"도면에서 설정", u"从图纸设置的规则"},
    {u"図面の収集のたびに図面から設定する", u"Set from the drawing after every collection",
     u"도면을 수집할 때마다 도면에서 설정", u"每次收集图纸后从图纸设置"},
    {u"用紙サイズ", u"Paper size", u"용지 크기", u"纸张尺寸"},
    {u"プリンタ", u"Printer", u"프린터", u"打印机"},
    {u"用紙", u"Paper", u"용지", u"纸张"},
    {u"DXF コピーのフォルダ (空欄: 各図面の横の「dxf」フォルダ):",
     u"Folder of DXF copies (empty: a \"dxf\" folder beside each drawing):",
     u"DXF 사본 폴더 (비워 두면 각 도면 옆의 \"dxf\" 폴더):", u"DXF 副本文件夹（留空：各图纸旁的“dxf”文件夹）："},
    {u"DXF コピーのフォルダ {0} を作れません。実行しませんでした。",
     u"The folder for DXF copies {0} cannot be made. Nothing was run.",
     u"DXF 사본 폴더 {0}을(를) 만들 수 없습니다. 실행하지 않았습니다.", u"无法创建 DXF 副本文件夹 {0}。未运行。"},
    {u"出力先のフォルダがありません: {0}", u"Output folder not found: {0}", u"출력 폴더가 없습니다: {0}",
     u"找不到输出文件夹: {0}"},
    {u"{1} 行目と同じ出力ファイルです (上書きされます): {0}", u"Same output file as row {1}, which it would overwrite: {0}",
     u"{1}행과 같은 출력 파일입니다 (덮어씁니다): {0}", u"与第 {1} 行的输出文件相同（将被覆盖）: {0}"},
    {u"出力ファイル", u"Output file", u"출력 파일", u"输出文件"},
    {u"再実行する行: {1} 行中 {0} 行", u"Rows to run again: {0} of {1}", u"다시 실행할 행: {1}행 중 {0}행",
     u"需要重新运行的行: {1} 行中的 {0} 行"},
    {u"スクリプト「{0}」には出力ファイルの項目がありません。スクリプト詳細で、出力モード 4 の項目に「出力ファイル」を付けてください。",
     u"The Script set \"{0}\" names no output file: in the script details, mark an item of output mode 4 as \"Output file\".",
     u"스크립트 \"{0}\"에는 출력 파일 항목이 없습니다. 스크립트 상세에서 출력 모드 4 항목에 \"출력 파일\"을 표시하십시오.",
     u"脚本“{0}”没有输出文件项目。请在脚本详细设置中将输出模式为 4 的项目标记为“输出文件”。"},
    {u"CAD の起動一回あたりの図面数 (1～1000):", u"Drawings per CAD start (1 to 1000):",
     u"CAD 시작 1회당 도면 수 (1~1000):", u"每次启动 CAD 的图纸数（1 至 1000）："},
    {u"次のものは図面、フォルダ、リストファイルのどれでもないため、追加しませんでした:\n{0}",
     u"These are not drawings, folders or a List file, and were not added:\n{0}",
     u"다음은 도면, 폴더, 목록 파일이 아니므로 추가하지 않았습니다:\n{0}",
     u"以下内容不是图纸、文件夹或列表文件，未添加:\n{0}"},
    {u"リストが空ではないため、リストファイルを読み込みませんでした: {0}\nリストを保存するか全行を削除してから、もう一度開いてください。",
     u"The list is not empty, so the List file was not loaded: {0}\nSave the list or delete all rows, then open it again.",
     u"목록이 비어 있지 않으므로 목록 파일을 읽지 않았습니다: {0}\n목록을 저장하거나 모든 행을 삭제한 후 다시 여십시오.",
     u"列表不为空，因此未读取列表文件: {0}\n请保存列表或删除所有行后再打开。"},
    {u"このファイルはインターネットから来たものです (Windows がそう記録しています): {0}\n"
     u"セルの内容は、マクロと同じように CAD アプリケーションが実行するコマンドになります。"
     u"入手先が信頼できる場合にだけ読み込んでください。",
     u"This file came from the internet (Windows has marked it so): {0}\n"
     u"Its cells become commands that the CAD application runs, as a macro's do. "
     u"Load it only if you trust where it came from.",
     u"이 파일은 인터넷에서 받은 것입니다 (Windows가 그렇게 표시했습니다): {0}\n"
     u"셀의 내용은 매크로처럼 CAD 애플리케이션이 실행하는 명령이 됩니다. "
     u"받은 곳을 신뢰할 수 있을 때만 읽으십시오.",
     u"此文件来自互联网（Windows 已作此标记）: {0}\n"
     u"其单元格内容会像宏一样，成为 CAD 应用程序执行的命令。"
     u"只有在信任其来源时才读取。"},
    {u"このまま読み込む", u"Load anyway", u"그래도 읽기", u"仍然读取"},
    {u"一覧を {0} に書き込めませんでした: {1}\n行はウィンドウに残っています。次の変更のあとでもう一度書き込みますが、"
     u"書き込めるまでこのお知らせは出しません。残すには一覧を別の場所に保存してください。",
     u"The Drawing list could not be written to {0}: {1}\nYour rows stay in the window. Dovevar tries again after "
     u"the next change and says nothing more until a write succeeds; to keep them, save the list elsewhere.",
     u"목록을 {0}에 쓸 수 없었습니다: {1}\n행은 창에 남아 있습니다. 다음 변경 후에 다시 쓰지만, "
     u"쓸 수 있을 때까지 이 알림은 다시 표시하지 않습니다. 보관하려면 목록을 다른 곳에 저장하십시오.",
     u"无法将列表写入 {0}: {1}\n行仍保留在窗口中。下次更改后会再次写入，但在写入成功之前不再提示。"
     u"要保留这些行，请将列表保存到其他位置。"},
}};

}  // namespace

std::u16string_view ownText(int language, OwnText text) {
  // Any other language number, such as -1 or 4, reads the English column 1. The text itself is not
  // checked and must lie below kCount.
  const int column = language >= 0 && language < kLanguages ? language : 1;
  // The view points into a static table, so it stays valid for the whole run of the program.
  return kTexts[static_cast<int>(text)][column];
}

// Copies the pattern and puts each value in place of its placeholder. For example, "{0} done, {1}
// failed" with {"3", "1"} gives "3 done, 1 failed". Inserted values are not scanned again, so a
// value holding "{0}" appears as it stands.
std::u16string fillText(std::u16string_view pattern, std::initializer_list<std::u16string_view> values) {
  std::u16string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    // A placeholder needs three characters from at: "{", a digit and "}"; at + 2 < size keeps the
    // closing brace inside the pattern. The digit must name a given value: with two values only
    // "{0}" and "{1}" qualify, and "{5}" stays as written.
    const bool placeholder = pattern[at] == u'{' && at + 2 < pattern.size() && pattern[at + 2] == u'}' &&
                             pattern[at + 1] >= u'0' && pattern[at + 1] < u'0' + static_cast<int>(values.size());
    // Anything else, including a lone "{" or "{12}", is copied character by character.
    if (!placeholder) {
      text += pattern[at];
      continue;
    }
    // The digit less '0' is the value's place in the list.
    text.append(*(values.begin() + (pattern[at + 1] - u'0')));
    // Skips the digit and the closing brace; the loop's ++at then moves past the placeholder.
    at += 2;
  }
  return text;
}

}  // namespace dovevar

#pragma once
// The chart window's print and export commands: the Exportar menu, the
// picture capture with its deliveries (file, print, rich-text document,
// clipboard, the hidden web item) and the quote spreadsheet.
//
// A capture runs in two steps: the command leaves its marks; half a second
// later the capture step renders the picture into an image of its own
// (without the header, toolbars, menu labels, crosshair and pane buttons;
// a print at the page-like size on the normal background) and delivers it.
// The window on the screen never changes, also while a dialog is open. The delivery is chosen by the marks
// the commands leave: File item 28 checked prints, the rich-text flag makes
// a document, Exportar item 3 checked copies to the clipboard, Exportar item
// 4 checked saves the hidden web item's JPEG; none of them asks for a file.
namespace qv {

class ComandosGrafico;
class Registro;

void mnuExport_Click(ComandosGrafico& janela, int Index);
void mnuExportar_Click(ComandosGrafico& janela);
void mnuImprimir_Click(ComandosGrafico& janela);
void mnuWord_Click(ComandosGrafico& janela);
void mnuGrafWeb_Click(ComandosGrafico& janela);
void mnuExportarXLS_Click(ComandosGrafico& janela);
// The menu container's clipboard command: marks Exportar item 3 and
// captures `janela` (chart window 1).
void mnuAreaTransf_Click(ComandosGrafico& janela);

// A capture prepared and not yet taken.
bool CapturaPendente(ComandosGrafico& janela);
// Runs the pending capture step now (the half-second timer's step).
void ExecutaCaptura(ComandosGrafico& janela);

// Over chart window 1 of the registry's chart windows.
void LigaComandosExportar(const Registro& servicos);

}  // namespace qv

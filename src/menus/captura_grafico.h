#pragma once
// The chart picture's deliveries that know no window: the file name
// offered, the format a chosen name gets, and the files written whole
// (temporary file, then rename), so a failed save leaves any former file
// of that name as it was.
#include <string>
#include <string_view>

class QImage;

namespace qv {

// What the capture of a chart window delivers.
enum class DestinoCaptura {
  Arquivo,           // JPEG or bitmap file chosen in the save dialog
  Impressora,        // printer, or a PDF file where no printer exists
  DocumentoRtf,      // rich-text document holding the picture
  AreaTransferencia, // the clipboard, only when the user chose it
  Web,               // JPEG in the program folder, opened at once
};

// The picture's file name offered: the chart title without its product
// suffix, " - " and the first eight characters of the last visible bar's
// date text with "/" made "-" (dd-mm-yy).
std::string NomeSugeridoImagem(std::string_view titulo, std::string_view dataUltimaVisivel);

// A chosen name ending in ".jpg" (any case) is saved as JPEG; any other name
// as a bitmap.
bool NomeDeJpeg(std::string_view arquivo);

// The picture as a bitmap file; false when it could not be written whole.
bool GravaBitmap(const QImage& imagem, const std::string& arquivo);

// A rich-text document whose only content is the picture (as PNG data),
// at its size on screen.
std::string DocumentoRtfDaImagem(const QImage& imagem);
bool GravaDocumentoRtf(const QImage& imagem, const std::string& arquivo);

// The hidden web export's file: "<pasta>/<symbol><date and time>.jpg",
// the date and time as "dd/mm/yyyy hh:mm:ss" with "/" made "-", ":" made "."
// and blanks "_".
std::string ArquivoImagemWeb(std::string_view pasta, std::string_view simbolo,
                             std::string_view dataHora);

}  // namespace qv

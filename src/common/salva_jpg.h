#pragma once
// Saving a picture (the chart, a report) as a JPEG file.
#include <string>

class QImage;

namespace qv {

class CaixaDesenho;

// Writes the picture to `caminho` as JPEG at `qualidade` (0 to 100; callers
// pass 100), whole under a temporary name and then renamed, so an existing
// file is replaced only by a complete one. 0 when saved, 1 when not: then
// ErroAtual() holds ErroNumero "98775" and ErroDescricao "Cannot save the
// image, error number <n>" and RegistraErro() has recorded it; the
// location values are left as the caller set them. <n> is 2 for an empty
// picture or path, 7 when the file cannot be written (a missing folder, no
// permission, a full disk) and 1 when the encoder fails.
int SalvaJPG(const QImage& imagem, const std::string& caminho, int qualidade);

// The picture drawn so far in a picture box.
int SalvaJPG(CaixaDesenho& caixa, const std::string& caminho, int qualidade);

}  // namespace qv

/*
 * Encodes a chart image fully in memory, as a bitmap or as an RTF text wrapping PNG data, before
 * any file is opened. Both savers refuse a null image and hand the finished bytes to one shared
 * writer, whose result they return. The naming helpers only work on text and touch no disk.
 */
#include "menus/captura_grafico.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cctype>

namespace qv {

namespace {

bool GravaInteiro(const QByteArray& dados, const std::string& arquivo) {
  if (arquivo.empty()) return false;
  QSaveFile f(QString::fromStdString(arquivo));
  if (!f.open(QIODevice::WriteOnly)) return false;
  // A short write counts as failure; cancelling keeps commit from replacing the target with a
  // truncated file.
  if (f.write(dados) != dados.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace

std::string NomeSugeridoImagem(std::string_view titulo, std::string_view dataUltimaVisivel) {
  // Without the suffix, find gives npos and the whole title is kept.
  std::string nome(titulo.substr(0, titulo.find(" - Quorvex - ")));
  std::string data(dataUltimaVisivel.substr(0, 8));
  for (char& c : data)
    if (c == '/') c = '-';
  return nome + " - " + data;
}

bool NomeDeJpeg(std::string_view arquivo) {
  if (arquivo.size() < 4) return false;
  // The last four characters decide, so "a.JPG" passes but "a.jpeg" gives "jpeg" and is saved as a
  // bitmap.
  std::string fim(arquivo.substr(arquivo.size() - 4));
  for (char& c : fim) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return fim == ".jpg";
}

bool GravaBitmap(const QImage& imagem, const std::string& arquivo) {
  if (imagem.isNull()) return false;
  QByteArray dados;
  QBuffer buffer(&dados);
  buffer.open(QIODevice::WriteOnly);
  if (!QImageWriter(&buffer, "bmp").write(imagem)) return false;
  return GravaInteiro(dados, arquivo);
}

std::string DocumentoRtfDaImagem(const QImage& imagem) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  imagem.save(&buffer, "PNG");
  // Twips at 96 pixels an inch: 15 a pixel.
  const int largura = imagem.width(), altura = imagem.height();
  std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw16838\\paperh11906\\landscape\r\n";
  // The goal sizes are in twips: 800 pixels wide becomes 12000.
  rtf += "{\\pict\\pngblip\\picw" + std::to_string(largura) + "\\pich" + std::to_string(altura) +
         "\\picwgoal" + std::to_string(largura * 15) + "\\pichgoal" + std::to_string(altura * 15) + "\r\n";
  const QByteArray hex = png.toHex();
  // Each full line holds 128 hex digits, that is 64 PNG bytes; the last may be shorter.
  for (qsizetype i = 0; i < hex.size(); i += 128) {
    rtf.append(hex.constData() + i, static_cast<size_t>(std::min<qsizetype>(128, hex.size() - i)));
    rtf += "\r\n";
  }
  rtf += "}\\par\r\n}\r\n";
  return rtf;
}

bool GravaDocumentoRtf(const QImage& imagem, const std::string& arquivo) {
  if (imagem.isNull()) return false;
  return GravaInteiro(QByteArray::fromStdString(DocumentoRtfDaImagem(imagem)), arquivo);
}

std::string ArquivoImagemWeb(std::string_view pasta, std::string_view simbolo, std::string_view dataHora) {
  std::string quando(dataHora);
  // Only the date text is changed, so separators in the folder survive.
  for (char& c : quando) {
    if (c == '/') c = '-';
    else if (c == ':') c = '.';
    else if (c == ' ') c = '_';
  }
  std::string r(pasta);
  r += '/';
  r += simbolo;
  r += quando;
  r += ".jpg";
  return r;
}

}  // namespace qv

/*
 * Encodes a picture as JPEG and turns failures into a return of 1 with an error record. Grava does
 * the writing and answers a status number; SalvaJPG passes that number, or a caught exception, to
 * Falha, which fills the shared ErroAtual() values before it calls RegistraErro(). The picture-box
 * form takes the same road.
 */
#include "common/salva_jpg.h"

#include "common/trata_erro.h"
#include "platform/caixa_desenho.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>
#include <exception>
#include <new>

namespace qv {
namespace {

// Status numbers in the description, as the old imaging library numbered them.
constexpr int kParametroInvalido = 2;
constexpr int kFalhaArquivo = 7;
constexpr int kFalhaCodificador = 1;

int Grava(const QImage& imagem, const std::string& caminho, int qualidade) {
  if (imagem.isNull() || caminho.empty()) return kParametroInvalido;
  QSaveFile arquivo(QString::fromStdString(caminho));
  if (!arquivo.open(QIODevice::WriteOnly)) return kFalhaArquivo;
  QImageWriter escritor(&arquivo, "jpeg");
  // A quality out of range goes to the nearest end: 150 writes at 100, and -1 at 0 instead of Qt's
  // default.
  escritor.setQuality(std::clamp(qualidade, 0, 100));
  if (!escritor.write(imagem)) {
    const bool doArquivo = escritor.error() == QImageWriter::DeviceError;
    // Drops the temporary file, so a file already at the path stays as it was.
    arquivo.cancelWriting();
    return doArquivo ? kFalhaArquivo : kFalhaCodificador;
  }
  return arquivo.commit() ? 0 : kFalhaArquivo;
}

int Falha(const std::string& numero, const std::string& descricao) {
  // Copying the texts can itself throw when memory is short; the failure is still recorded and 1
  // returned.
  try {
    ValoresErro& erro = ErroAtual();
    erro.ErroNumero = numero;
    erro.ErroDescricao = descricao;
  } catch (...) {
  }
  RegistraErro();  // its number asks for no message
  return 1;
}

}  // namespace

int SalvaJPG(const QImage& imagem, const std::string& caminho, int qualidade) {
  try {
    const int status = Grava(imagem, caminho, qualidade);
    if (status == 0) return 0;
    return Falha("98775", "Cannot save the image, error number " + std::to_string(status));
  } catch (const std::bad_alloc&) {
    return Falha("7", "Out of memory");
  } catch (const std::exception& e) {
    return Falha("98775", e.what());
  } catch (...) {
    return Falha("98775", "Cannot save the image");
  }
}

int SalvaJPG(CaixaDesenho& caixa, const std::string& caminho, int qualidade) {
  // This guard covers caixa.Imagem(), evaluated before the other form's own try begins.
  try {
    return SalvaJPG(caixa.Imagem(), caminho, qualidade);
  } catch (...) {
    return Falha("98775", "Cannot save the image");
  }
}

}  // namespace qv

#include "common/excel_file.h"

#include "platform/numeros.h"
#include "common/ofuscacao_xor.h"
#include "platform/codec_ansi.h"
#include "platform/temporarios.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr uint16_t kBof = 0x0009;
constexpr uint16_t kFim = 0x000A;
constexpr uint16_t kContaFormatos = 0x001F;
constexpr uint16_t kFormato = 0x001E;
constexpr uint16_t kInteiro = 0x0002;
constexpr uint16_t kLarguraColuna = 0x0024;
constexpr uint16_t kFonte = 0x0031;
constexpr uint16_t kCabecalho = 0x0014;
constexpr uint16_t kRodape = 0x0015;
constexpr uint16_t kSenhaArquivo = 0x002F;
constexpr uint16_t kImprimeGrade = 0x002B;
constexpr uint16_t kProtecao = 0x0012;
constexpr uint16_t kAlturaPadrao = 0x0025;
constexpr uint16_t kLinha = 0x0008;
constexpr uint16_t kQuebras = 0x001B;

// The beginning of file keeps the document type 10 that the files of this
// program have always carried.
constexpr uint16_t kVersaoBiff = 2;
constexpr uint16_t kTipoDocumento = 10;

constexpr const char* kFormatosPadrao[24] = {
    "General",
    "0",
    "0.00",
    "#,##0",
    "#,##0.00",
    "#,##0\\ \"$\";\\-#,##0\\ \"$\"",
    "#,##0\\ \"$\";[Red]\\-#,##0\\ \"$\"",
    "#,##0.00\\ \"$\";\\-#,##0.00\\ \"$\"",
    "#,##0.00\\ \"$\";[Red]\\-#,##0.00\\ \"$\"",
    "0%",
    "0.00%",
    "0.00E+00",
    "dd/mm/yy",
    "dd/\\ mmm\\ yy",
    "dd/\\ mmm",
    "mmm\\ yy",
    "h:mm\\ AM/PM",
    "h:mm:ss\\ AM/PM",
    "hh:mm",
    "hh:mm:ss",
    "dd/mm/yy\\ hh:mm",
    "##0.0E+0",
    "mm:ss",
    "@",
};

int32_t ErroDoSistema(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR:
      return ExcelFile::ErroCaminho;
    case EACCES:
    case EPERM:
    case EROFS:
      return ExcelFile::ErroPermissao;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ExcelFile::ErroDiscoCheio;
    default:
      return ExcelFile::ErroAcesso;
  }
}

void Poe16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x & 0xFF));
  v.push_back(static_cast<uint8_t>(x >> 8));
}

void PoeDouble(std::vector<uint8_t>& v, double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  for (int k = 0; k < 8; ++k) v.push_back(static_cast<uint8_t>(bits >> (8 * k)));
}

bool CabeByte(int32_t v) { return v >= 0 && v <= 0xFF; }

// A 1-based row or column to its zero-based 16-bit index.
std::optional<uint16_t> Indice(int32_t numero) {
  if (numero < 1 || numero > 0x10000) return std::nullopt;
  return static_cast<uint16_t>(numero - 1);
}

// Whole points (or characters) times the unit, when the result fits the
// signed 16-bit field; negative sizes have no meaning in these fields.
std::optional<uint16_t> Escala(int32_t valor, int32_t unidade) {
  if (valor < 0 || valor > 0x7FFF / unidade) return std::nullopt;
  return static_cast<uint16_t>(valor * unidade);
}

// Rounds half to even, as the conversion to a whole number always did.
double ArredondaPar(double v) {
  const double baixo = std::floor(v);
  const double resto = v - baixo;
  if (resto > 0.5) return baixo + 1;
  if (resto < 0.5) return baixo;
  return std::fmod(baixo, 2.0) == 0 ? baixo : baixo + 1;
}

struct Conversao {
  int32_t erro = 0;
  double numero = 0;
  std::string texto;
};

Conversao ParaNumero(const ValorCelula& valor) {
  Conversao r;
  if (const auto* b = std::get_if<bool>(&valor)) {
    r.numero = *b ? -1 : 0;
  } else if (const auto* i = std::get_if<long long>(&valor)) {
    r.numero = static_cast<double>(*i);
  } else if (const auto* d = std::get_if<double>(&valor)) {
    if (!std::isfinite(*d)) r.erro = ExcelFile::ErroEstouro;
    r.numero = *d;
  } else if (const auto* s = std::get_if<std::string>(&valor)) {
    const auto lido = LeNumero(*s);
    if (lido) r.numero = *lido;
    else r.erro = ExcelFile::ErroTipo;
  }
  return r;
}

Conversao ParaInteiro16(const ValorCelula& valor) {
  Conversao r = ParaNumero(valor);
  if (r.erro) return r;
  r.numero = ArredondaPar(r.numero);
  if (r.numero < -32768 || r.numero > 32767) r.erro = ExcelFile::ErroEstouro;
  return r;
}

Conversao ParaTexto(const ValorCelula& valor) {
  Conversao r;
  if (const auto* b = std::get_if<bool>(&valor)) {
    r.texto = *b ? "Verdadeiro" : "Falso";
  } else if (const auto* i = std::get_if<long long>(&valor)) {
    r.texto = std::to_string(*i);
  } else if (const auto* d = std::get_if<double>(&valor)) {
    if (std::isfinite(*d)) r.texto = TextoNumero(*d);
    else r.erro = ExcelFile::ErroEstouro;
  } else if (const auto* s = std::get_if<std::string>(&valor)) {
    r.texto = *s;
  }
  return r;
}

// The text in Windows-1252: plain ASCII, by far the most common, is already
// its own bytes; any other is converted into `guarda`.
std::string_view EmAnsi(std::string_view utf8, std::string& guarda) {
  for (const char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      guarda = TextoParaAnsi(utf8);
      return guarda;
    }
  }
  return utf8;
}

}  // namespace

ExcelFile::ExcelFile() = default;

ExcelFile::~ExcelFile() { Abandona(); }

void ExcelFile::Abandona() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporario_.empty()) {
    ::unlink(temporario_.c_str());
    temporario_.clear();
  }
  usado_ = 0;
}

void ExcelFile::Falha(int32_t erro) {
  Abandona();
  estado_ = Estado::Falhou;
  erro_ = erro;
}

int32_t ExcelFile::PodeGravar() const {
  switch (estado_) {
    case Estado::Aberto:
      return 0;
    case Estado::Falhou:
      return erro_;
    default:
      return ErroSemArquivo;
  }
}

int32_t ExcelFile::EscreveNoArquivo(const uint8_t* dados, size_t n, uint64_t onde) {
  size_t feito = 0;
  while (feito < n) {
    const ssize_t k = ::write(fd_, dados + feito, n - feito);
    if (k < 0) {
      if (errno == EINTR) continue;
      const int32_t erro = ErroDoSistema(errno);
      Falha(erro);
      return erro;
    }
    feito += static_cast<size_t>(k);
  }
  // Every megabyte or so starts on its way to the disk at once, while the
  // next pieces are made; the fsync at the end waits only for what is left.
  // (Smaller steps cost more in the asking than they save.) A hint: its
  // failure leaves that to the fsync.
  const uint64_t fim = onde + n;
  if (fim - aCaminho_ >= kPassoDisco) {
    ::sync_file_range(fd_, static_cast<off_t>(aCaminho_), static_cast<off_t>(fim - aCaminho_), SYNC_FILE_RANGE_WRITE);
    aCaminho_ = fim;
  }
  return 0;
}

int32_t ExcelFile::Descarrega() {
  if (const int32_t e = EscreveNoArquivo(buffer_.get(), usado_, posicao_ - usado_)) return e;
  usado_ = 0;
  return 0;
}

void ExcelFile::BlocoCelulas::Prepara(size_t bytes) {
  if (bytes <= capacidade_) return;
  auto novos = std::make_unique_for_overwrite<uint8_t[]>(bytes);
  if (usado_ > 0) std::memcpy(novos.get(), dados_.get(), usado_);
  dados_ = std::move(novos);
  capacidade_ = bytes;
}

int32_t ExcelFile::BlocoCelulas::GravaCelulaTextoConvertida(int32_t lrow, int32_t lcol, AtributosCelula a,
                                                           std::string_view textoUtf8) {
  std::string convertido;
  const std::string_view ansi = EmAnsi(textoUtf8, convertido);
  if (ansi.size() > 0xFF) return ErroEstouro;
  PoeCelulaTexto(Reserva(kCelulaTexto + ansi.size()), lrow, lcol, a, ansi);
  return 0;
}

int32_t ExcelFile::AcrescentaBloco(const BlocoCelulas& bloco) {
  if (const int32_t e = PodeGravar()) return e;
  const uint8_t* dados = bloco.Dados();
  const size_t n = bloco.Tamanho();
  if (matrizXor_) {
    // Under a password each record is obfuscated where it falls.
    for (size_t i = 0; i < n;) {
      const auto numero = static_cast<uint16_t>(dados[i] | (dados[i + 1] << 8));
      const size_t tamanho = static_cast<size_t>(dados[i + 2] | (dados[i + 3] << 8));
      if (const int32_t e = GravaRegistro(numero, dados + i + 4, tamanho)) return e;
      i += 4 + tamanho;
    }
    return 0;
  }
  if (n < kTamanhoBuffer - usado_) {
    if (n > 0) std::memcpy(buffer_.get() + usado_, dados, n);
    usado_ += n;
    posicao_ += n;
    return 0;
  }
  // A large block goes into the file from where it lies, after the buffer.
  if (const int32_t e = Descarrega()) return e;
  for (size_t i = 0; i < n; i += kTamanhoBuffer) {
    const size_t pedaco = std::min(kTamanhoBuffer, n - i);
    if (const int32_t e = EscreveNoArquivo(dados + i, pedaco, posicao_)) return e;
    posicao_ += pedaco;
  }
  return 0;
}

uint8_t* ExcelFile::Reserva(uint16_t numero, size_t tamanho) {
  uint8_t* p = buffer_.get() + usado_;
  PoeCabecaRegistro(p, numero, tamanho);
  return p + 4;
}

int32_t ExcelFile::Completa(size_t tamanho) {
  if (matrizXor_ && tamanho > 0) {
    OfuscaXor(*matrizXor_, static_cast<size_t>(posicao_ + 4 + tamanho), buffer_.get() + usado_ + 4, tamanho);
  }
  usado_ += 4 + tamanho;
  posicao_ += 4 + tamanho;
  if (usado_ >= kTamanhoBuffer) return Descarrega();
  return 0;
}

int32_t ExcelFile::GravaRegistro(uint16_t numero, const uint8_t* corpo, size_t tamanho) {
  if (const int32_t e = PodeGravar()) return e;
  if (tamanho > 0xFFFF) return ErroEstouro;
  uint8_t* destino = Reserva(numero, tamanho);
  if (tamanho > 0) std::memcpy(destino, corpo, tamanho);
  return Completa(tamanho);
}

std::optional<ExcelFile::AtributosCelula> ExcelFile::Atributos(int32_t CellFontUsed, int32_t Alignment,
                                                               int32_t HiddenLocked, int32_t CellFormat) {
  const int64_t formatoFonte = int64_t{CellFormat} + CellFontUsed;
  if (!CabeByte(HiddenLocked) || formatoFonte < 0 || formatoFonte > 0xFF || !CabeByte(Alignment)) {
    return std::nullopt;
  }
  return AtributosCelula{static_cast<uint8_t>(HiddenLocked), static_cast<uint8_t>(formatoFonte),
                         static_cast<uint8_t>(Alignment)};
}

int32_t ExcelFile::GravaCelulaNumeroConferida(int32_t lrow, int32_t lcol, AtributosCelula a, double valor) {
  if (const int32_t e = PodeGravar()) return e;
  const auto linha = Indice(lrow);
  const auto coluna = Indice(lcol);
  if (!linha || !coluna || !std::isfinite(valor)) return ErroEstouro;
  PoeCelulaNumero(buffer_.get() + usado_, lrow, lcol, a, valor);
  return Completa(kCelulaNumero - 4);
}

int32_t ExcelFile::GravaCelulaTextoConferida(int32_t lrow, int32_t lcol, AtributosCelula a, std::string_view textoUtf8) {
  if (const int32_t e = PodeGravar()) return e;
  const auto linha = Indice(lrow);
  const auto coluna = Indice(lcol);
  if (!linha || !coluna) return ErroEstouro;
  std::string convertido;
  const std::string_view ansi = EmAnsi(textoUtf8, convertido);
  if (ansi.size() > 0xFF) return ErroEstouro;
  PoeCelulaTexto(buffer_.get() + usado_, lrow, lcol, a, ansi);
  return Completa(kCelulaTexto - 4 + ansi.size());
}

int32_t ExcelFile::GravaTexto(uint16_t numero, std::string_view textoUtf8) {
  if (const int32_t e = PodeGravar()) return e;
  std::string convertido;
  const std::string_view ansi = EmAnsi(textoUtf8, convertido);
  if (ansi.size() > 0xFF) return ErroEstouro;
  uint8_t corpo[1 + 0xFF];
  corpo[0] = static_cast<uint8_t>(ansi.size());
  std::memcpy(corpo + 1, ansi.data(), ansi.size());
  return GravaRegistro(numero, corpo, ansi.size() + 1);
}

int32_t ExcelFile::GravaInteiro16(uint16_t numero, uint16_t valor) {
  std::vector<uint8_t> corpo;
  Poe16(corpo, valor);
  return GravaRegistro(numero, corpo);
}

int32_t ExcelFile::CreateFile(const std::string& Filename) {
  Abandona();
  estado_ = Estado::Nenhum;
  erro_ = 0;
  posicao_ = 0;
  aCaminho_ = 0;
  quebras_.clear();
  matrizXor_.reset();

  const size_t barra = Filename.rfind('/');
  const std::string nome = barra == std::string::npos ? Filename : Filename.substr(barra + 1);
  if (nome.empty() || nome == "." || nome == "..") {
    Falha(ErroAcesso);
    return ErroAcesso;
  }

  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    const std::string candidato = NomeTemporario(Filename);
    fd_ = ::open(candidato.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      TravaTemporario(fd_);
      temporario_ = candidato;
      break;
    }
    if (errno != EEXIST) {
      const int32_t erro = ErroDoSistema(errno);
      Falha(ErroSemArquivo);
      return erro;
    }
  }
  if (fd_ < 0) {
    Falha(ErroSemArquivo);
    return ErroAcesso;
  }
  destino_ = Filename;
  estado_ = Estado::Aberto;
  if (!buffer_) buffer_ = std::make_unique<uint8_t[]>(kTamanhoBuffer + kMaiorRegistro);

  std::vector<uint8_t> bof;
  Poe16(bof, kVersaoBiff);
  Poe16(bof, kTipoDocumento);
  if (const int32_t e = GravaRegistro(kBof, bof)) return e;
  // Written through the same path as the caller's formats: the count is the
  // highest index of the list, one less than the records that follow.
  if (const int32_t e = GravaInteiro16(kContaFormatos, 23)) return e;
  for (const char* formato : kFormatosPadrao) {
    if (const int32_t e = GravaTexto(kFormato, formato)) return e;
  }
  return 0;
}

int32_t ExcelFile::WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment,
                              int32_t HiddenLocked, int32_t lrow, int32_t lcol,
                              const ValorCelula& value, int32_t CellFormat) {
  if (const int32_t e = PodeGravar()) return e;
  const auto linha = Indice(lrow);
  const auto coluna = Indice(lcol);
  if (!linha || !coluna) return ErroEstouro;
  if (ValueType != CelulaInteiro && ValueType != CelulaNumero && ValueType != CelulaTexto) return 0;

  // A text value is read where it lies; only other values are turned into
  // a text of their own.
  Conversao valor;
  const std::string* textoDado = nullptr;
  switch (ValueType) {
    case CelulaInteiro:
      valor = ParaInteiro16(value);
      break;
    case CelulaNumero:
      valor = ParaNumero(value);
      break;
    default:
      textoDado = std::get_if<std::string>(&value);
      if (!textoDado) valor = ParaTexto(value);
      break;
  }
  if (valor.erro) return valor.erro;
  const auto atributos = Atributos(CellFontUsed, Alignment, HiddenLocked, CellFormat);
  if (!atributos) return ErroEstouro;

  if (ValueType == CelulaTexto)
    return GravaCelulaTexto(lrow, lcol, *atributos, textoDado ? std::string_view(*textoDado) : valor.texto);
  // The integer field is unsigned: a negative whole number keeps its value
  // as a number cell.
  if (ValueType == CelulaNumero || valor.numero < 0) return GravaCelulaNumero(lrow, lcol, *atributos, valor.numero);
  constexpr size_t tamanho = 7 + 2;
  uint8_t* corpo = Reserva(kInteiro, tamanho);
  PoeCabecaCelula(corpo, *linha, *coluna, *atributos);
  const auto inteiro = static_cast<uint16_t>(valor.numero);
  corpo[7] = static_cast<uint8_t>(inteiro & 0xFF);
  corpo[8] = static_cast<uint8_t>(inteiro >> 8);
  return Completa(tamanho);
}

int32_t ExcelFile::SetMargin(int32_t Margin, double MarginValue) {
  if (const int32_t e = PodeGravar()) return e;
  if (Margin < MargemEsquerda || Margin > MargemInferior) return ErroArgumento;
  if (!std::isfinite(MarginValue)) return ErroEstouro;
  std::vector<uint8_t> corpo;
  PoeDouble(corpo, MarginValue);
  return GravaRegistro(static_cast<uint16_t>(Margin), corpo);
}

int32_t ExcelFile::SetColumnWidth(int32_t FirstColumn, int32_t LastColumn, int32_t WidthValue) {
  if (const int32_t e = PodeGravar()) return e;
  if (FirstColumn < 1 || FirstColumn > 0xFF || LastColumn < 1 || LastColumn > 0xFF) {
    return ErroEstouro;
  }
  const auto largura = Escala(WidthValue, 256);
  if (!largura) return ErroEstouro;
  std::vector<uint8_t> corpo = {static_cast<uint8_t>(FirstColumn - 1),
                                static_cast<uint8_t>(LastColumn - 1)};
  Poe16(corpo, *largura);
  return GravaRegistro(kLarguraColuna, corpo);
}

int32_t ExcelFile::SetFont(const std::string& FontName, int32_t FontHeight, int32_t FontFormat) {
  if (const int32_t e = PodeGravar()) return e;
  const auto altura = Escala(FontHeight, 20);
  if (!altura || !CabeByte(FontFormat)) return ErroEstouro;
  const std::string ansi = TextoParaAnsi(FontName);
  if (ansi.size() > 0xFF) return ErroEstouro;
  std::vector<uint8_t> corpo;
  Poe16(corpo, *altura);
  corpo.push_back(static_cast<uint8_t>(FontFormat));
  corpo.push_back(0);
  corpo.push_back(static_cast<uint8_t>(ansi.size()));
  corpo.insert(corpo.end(), ansi.begin(), ansi.end());
  return GravaRegistro(kFonte, corpo);
}

int32_t ExcelFile::SetHeader(const std::string& HeaderText) {
  return GravaTexto(kCabecalho, HeaderText);
}

int32_t ExcelFile::SetFooter(const std::string& FooterText) {
  return GravaTexto(kRodape, FooterText);
}

int32_t ExcelFile::SetFilePassword(const std::string& PasswordText) {
  if (const int32_t e = PodeGravar()) return e;
  if (matrizXor_) return ErroArgumento;  // one password per file
  const std::string ansi = TextoParaAnsi(PasswordText);
  if (ansi.empty()) return ErroArgumento;
  const auto chave = PreparaChaveXor(ansi);
  if (!chave) return ErroEstouro;
  std::vector<uint8_t> corpo;
  Poe16(corpo, chave->Chave);
  Poe16(corpo, chave->Verificador);
  if (const int32_t e = GravaRegistro(kSenhaArquivo, corpo)) return e;
  matrizXor_ = chave->Matriz;
  return 0;
}

void ExcelFile::PrintGridLines(bool newvalue) { GravaInteiro16(kImprimeGrade, newvalue ? 1 : 0); }

void ExcelFile::ProtectSpreadsheet(bool newvalue) { GravaInteiro16(kProtecao, newvalue ? 1 : 0); }

int32_t ExcelFile::SetDefaultRowHeight(int32_t HeightValue) {
  if (const int32_t e = PodeGravar()) return e;
  const auto altura = Escala(HeightValue, 20);
  if (!altura) return ErroEstouro;
  return GravaInteiro16(kAlturaPadrao, *altura);
}

int32_t ExcelFile::SetRowHeight(int32_t lrow, int32_t HeightValue) {
  if (const int32_t e = PodeGravar()) return e;
  const auto linha = Indice(lrow);
  const auto altura = Escala(HeightValue, 20);
  if (!linha || !altura) return ErroEstouro;
  std::vector<uint8_t> corpo;
  Poe16(corpo, *linha);
  Poe16(corpo, 0);      // first column
  Poe16(corpo, 256);    // last column plus one
  Poe16(corpo, *altura);
  Poe16(corpo, 0);
  corpo.push_back(0);   // no default attributes
  Poe16(corpo, 0);
  corpo.insert(corpo.end(), {0, 0, 0});
  return GravaRegistro(kLinha, corpo);
}

int32_t ExcelFile::InsertHorizPageBreak(int32_t lrow) {
  if (const int32_t e = PodeGravar()) return e;
  const auto linha = Indice(lrow);
  // The record's length field bounds the list: 2 + 2 * k bytes.
  if (!linha || quebras_.size() >= (0xFFFF - 2) / 2) return ErroEstouro;
  quebras_.push_back(*linha);
  return 0;
}

int32_t ExcelFile::CloseFile() {
  if (estado_ == Estado::Nenhum) return 0;
  if (estado_ != Estado::Aberto) {
    const int32_t e = PodeGravar();
    estado_ = Estado::Fechado;
    return e;
  }

  if (!quebras_.empty()) {
    std::sort(quebras_.begin(), quebras_.end());
    std::vector<uint8_t> corpo;
    corpo.reserve(2 + 2 * quebras_.size());
    Poe16(corpo, static_cast<uint16_t>(quebras_.size()));
    for (const uint16_t q : quebras_) Poe16(corpo, q);
    if (const int32_t e = GravaRegistro(kQuebras, corpo)) {
      estado_ = Estado::Fechado;
      return e;
    }
  }
  int32_t erro = GravaRegistro(kFim, nullptr, 0);
  if (!erro) erro = Descarrega();
  if (!erro && ::fsync(fd_) != 0) erro = ErroDoSistema(errno);
  if (!erro) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) erro = ErroDoSistema(errno);
  }
  if (!erro && ::rename(temporario_.c_str(), destino_.c_str()) != 0) erro = ErroDoSistema(errno);
  if (erro) {
    Abandona();
  } else {
    temporario_.clear();
    // The rename itself reaches the disk with the folder.
    const size_t barra = destino_.rfind('/');
    const std::string pasta = barra == std::string::npos ? "." : destino_.substr(0, barra + 1);
    const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  estado_ = Estado::Fechado;
  quebras_.clear();
  return erro;
}

}  // namespace qv

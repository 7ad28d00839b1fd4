#pragma once
// Writes one worksheet in the Excel 2.1 record format (BIFF2, "*.xls"),
// record by record in the order of the calls:
//   CreateFile, SetMargin, SetFont (up to four), SetColumnWidth, SetHeader,
//   SetFooter, WriteValue for every cell, CloseFile.
// Only the beginning (at CreateFile) and the page breaks and the end (at
// CloseFile) are placed by the class.
//
// The records go to a hidden temporary file beside the target; CloseFile
// renames it over the target, so until then (and after any failure) an
// older file of that name stays as it was. An instance dropped without
// CloseFile leaves nothing behind.
//
// Every method but the two switches returns 0 on success or an error number:
// 6 when a value does not fit its field, 13 when a value cannot be read as
// the number asked for, 5 for an argument the format has no place for, 52
// when there is no open file, and a file-system error (61, 70, 75, 76) when
// the file cannot be written. A failing call writes nothing.
//
// Texts become Windows-1252 bytes, one per character.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

// A cell value as the callers hand it over: empty, a truth value, a whole
// number, a double or a text (UTF-8).
using ValorCelula = std::variant<std::monostate, bool, long long, double, std::string>;

class ExcelFile {
 public:
  // ValueType of WriteValue.
  static constexpr int32_t CelulaInteiro = 0;
  static constexpr int32_t CelulaNumero = 1;
  static constexpr int32_t CelulaTexto = 2;
  // Record numbers that SetMargin takes.
  static constexpr int32_t MargemEsquerda = 38;
  static constexpr int32_t MargemDireita = 39;
  static constexpr int32_t MargemSuperior = 40;
  static constexpr int32_t MargemInferior = 41;
  // CellFontUsed: the first to fourth font record.
  static constexpr int32_t Fonte1 = 0, Fonte2 = 64, Fonte3 = 128, Fonte4 = 192;
  // Alignment (plus borders 8 left, 16 right, 32 top, 64 bottom, 128 shaded).
  static constexpr int32_t AlinhaGeral = 0, AlinhaEsquerda = 1, AlinhaCentro = 2,
                           AlinhaDireita = 3, AlinhaPreenche = 4;
  // HiddenLocked.
  static constexpr int32_t CelulaTravada = 64, FormulaOculta = 128;
  // FontFormat, added together.
  static constexpr int32_t FonteNegrito = 1, FonteItalico = 2, FonteSublinhado = 4,
                           FonteRiscado = 8;

  // Alignment's four borders together, as every exported table cell has.
  static constexpr int32_t Bordas = 8 + 16 + 32 + 64;

  // Error numbers.
  static constexpr int32_t ErroArgumento = 5;
  static constexpr int32_t ErroMemoria = 7;
  static constexpr int32_t ErroEstouro = 6;
  static constexpr int32_t ErroTipo = 13;
  static constexpr int32_t ErroSemArquivo = 52;
  static constexpr int32_t ErroDiscoCheio = 61;
  static constexpr int32_t ErroPermissao = 70;
  static constexpr int32_t ErroAcesso = 75;
  static constexpr int32_t ErroCaminho = 76;

  // The errors of the file itself (none open, disk full, no permission,
  // a bad path), as against a cell whose value does not fit or read.
  static bool ErroDeArquivo(int32_t e) {
    return e == ErroSemArquivo || e == ErroDiscoCheio || e == ErroPermissao || e == ErroAcesso || e == ErroCaminho;
  }

  ExcelFile();
  ~ExcelFile();
  ExcelFile(const ExcelFile&) = delete;
  ExcelFile& operator=(const ExcelFile&) = delete;

  // Starts a new file (replacing the target at CloseFile): beginning of file,
  // the built-in format count and the 24 default number formats. Empties the
  // page-break list. An unfinished file of this instance is dropped.
  int32_t CreateFile(const std::string& Filename);

  // One cell at 1-based row lrow and column lcol. ValueType 0 an integer
  // cell (value rounded half to even to a 16-bit integer; a negative one is
  // written as a number cell, since the integer field is unsigned), 1 a
  // number cell (a text is read as the locale writes numbers, "1.234,56"),
  // 2 a text cell of at most 255 characters; any other type writes nothing
  // and returns 0.
  int32_t WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment,
                     int32_t HiddenLocked, int32_t lrow, int32_t lcol, const ValorCelula& value,
                     int32_t CellFormat = 0);

  // The three attribute bytes of a cell (WriteValue's HiddenLocked,
  // CellFormat + CellFontUsed and Alignment), checked once for the many
  // cells that share them; none when one does not fit its byte.
  struct AtributosCelula {
    uint8_t oculta = 0, fonte = 0, alinhamento = 0;
  };
  static std::optional<AtributosCelula> Atributos(int32_t CellFontUsed, int32_t Alignment, int32_t HiddenLocked,
                                                  int32_t CellFormat = 0);
  // WriteValue's number and text cells for a caller that already holds the
  // double or the text: the same records, with no value to convert.
  // A number that is not finite writes nothing (6). The usual cell (an open
  // file without password, a plain ASCII text) goes straight into the
  // buffer here; every other takes the checked road of the .cpp.
  int32_t GravaCelulaNumero(int32_t lrow, int32_t lcol, AtributosCelula a, double valor) {
    if (!Direto(lrow, lcol) || !std::isfinite(valor)) return GravaCelulaNumeroConferida(lrow, lcol, a, valor);
    PoeCelulaNumero(buffer_.get() + usado_, lrow, lcol, a, valor);
    return Avanca(kCelulaNumero);
  }
  int32_t GravaCelulaTexto(int32_t lrow, int32_t lcol, AtributosCelula a, std::string_view textoUtf8) {
    if (!Direto(lrow, lcol) || textoUtf8.size() > 0xFF || !Ascii(textoUtf8))
      return GravaCelulaTextoConferida(lrow, lcol, a, textoUtf8);
    PoeCelulaTexto(buffer_.get() + usado_, lrow, lcol, a, textoUtf8);
    return Avanca(kCelulaTexto + textoUtf8.size());
  }

  // Cell records made apart from any file (on another thread, say) and
  // added to one later in a piece by AcrescentaBloco, in their order: the
  // records the two writers above make, refused as they refuse them.
  class BlocoCelulas {
   public:
    int32_t GravaCelulaNumero(int32_t lrow, int32_t lcol, AtributosCelula a, double valor) {
      if (!NaFolha(lrow, lcol) || !std::isfinite(valor)) return ErroEstouro;
      PoeCelulaNumero(Reserva(kCelulaNumero), lrow, lcol, a, valor);
      return 0;
    }
    int32_t GravaCelulaTexto(int32_t lrow, int32_t lcol, AtributosCelula a, std::string_view textoUtf8) {
      if (!NaFolha(lrow, lcol)) return ErroEstouro;
      if (textoUtf8.size() > 0xFF || !Ascii(textoUtf8)) return GravaCelulaTextoConvertida(lrow, lcol, a, textoUtf8);
      PoeCelulaTexto(Reserva(kCelulaTexto + textoUtf8.size()), lrow, lcol, a, textoUtf8);
      return 0;
    }
    // Room taken at once for about this many bytes of records.
    void Prepara(size_t bytes);
    const uint8_t* Dados() const { return dados_.get(); }
    size_t Tamanho() const { return usado_; }

   private:
    uint8_t* Reserva(size_t n) {
      if (n > capacidade_ - usado_) Prepara(2 * (usado_ + n));
      uint8_t* p = dados_.get() + usado_;
      usado_ += n;
      return p;
    }
    int32_t GravaCelulaTextoConvertida(int32_t lrow, int32_t lcol, AtributosCelula a, std::string_view textoUtf8);

    std::unique_ptr<uint8_t[]> dados_;
    size_t usado_ = 0, capacidade_ = 0;
  };
  // The block's records after those written so far.
  int32_t AcrescentaBloco(const BlocoCelulas& bloco);

  // Margin is the record number, 38 left to 41 bottom; MarginValue in inches.
  int32_t SetMargin(int32_t Margin, double MarginValue);
  // Columns 1 to 255; WidthValue whole characters, 0 to 127.
  int32_t SetColumnWidth(int32_t FirstColumn, int32_t LastColumn, int32_t WidthValue);
  // FontHeight whole points, 0 to 1638; FontFormat the attribute sum.
  int32_t SetFont(const std::string& FontName, int32_t FontHeight, int32_t FontFormat);
  int32_t SetHeader(const std::string& HeaderText);
  int32_t SetFooter(const std::string& FooterText);
  // Writes the file-password record (key and verifier, never the password)
  // and obfuscates the body of every record written after it; called right
  // after CreateFile, only the fixed beginning stays in the clear. 1 to 15
  // characters; a second password is refused (5).
  int32_t SetFilePassword(const std::string& PasswordText);
  void PrintGridLines(bool newvalue);
  void ProtectSpreadsheet(bool newvalue);
  // HeightValue whole points, 0 to 1638.
  int32_t SetDefaultRowHeight(int32_t HeightValue);
  int32_t SetRowHeight(int32_t lrow, int32_t HeightValue);
  // Collects a page break above the 1-based row; written at CloseFile.
  int32_t InsertHorizPageBreak(int32_t lrow);
  // Page breaks (ascending) and end of file; then the file takes the
  // target's name. 0 and nothing written when no file was ever created.
  int32_t CloseFile();

 private:
  enum class Estado { Nenhum, Aberto, Falhou, Fechado };

  static constexpr uint16_t kRegistroNumero = 0x0003;
  static constexpr uint16_t kRegistroTexto = 0x0004;
  // The buffer is emptied into the file once it holds this much; its room
  // is that plus the largest record, so a record never has to wait.
  static constexpr size_t kTamanhoBuffer = 256 * 1024;
  static constexpr size_t kMaiorRegistro = 4 + 0xFFFF;
  static constexpr uint64_t kPassoDisco = 1024 * 1024;

  // Bytes of a number cell's record, and of a text cell's before its text.
  static constexpr size_t kCelulaNumero = 4 + 7 + 8;
  static constexpr size_t kCelulaTexto = 4 + 7 + 1;

  // A 1-based row and column inside the sheet's 16-bit indices.
  static bool NaFolha(int32_t lrow, int32_t lcol) {
    return static_cast<uint32_t>(lrow - 1) < 0x10000u && static_cast<uint32_t>(lcol - 1) < 0x10000u;
  }
  // An open file without password and a cell inside the sheet: the record
  // can go straight into the buffer.
  bool Direto(int32_t lrow, int32_t lcol) const {
    return estado_ == Estado::Aberto && !matrizXor_ && NaFolha(lrow, lcol);
  }
  // A whole cell record at p: a number, or a text already in its bytes (at
  // most 255).
  static void PoeCelulaNumero(uint8_t* p, int32_t lrow, int32_t lcol, AtributosCelula a, double valor) {
    PoeCabecaRegistro(p, kRegistroNumero, kCelulaNumero - 4);
    PoeCabecaCelula(p + 4, static_cast<uint16_t>(lrow - 1), static_cast<uint16_t>(lcol - 1), a);
    // The file is little-endian, as this machine is.
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(p + 11, &valor, 8);
  }
  static void PoeCelulaTexto(uint8_t* p, int32_t lrow, int32_t lcol, AtributosCelula a, std::string_view bytes) {
    PoeCabecaRegistro(p, kRegistroTexto, kCelulaTexto - 4 + bytes.size());
    PoeCabecaCelula(p + 4, static_cast<uint16_t>(lrow - 1), static_cast<uint16_t>(lcol - 1), a);
    p[11] = static_cast<uint8_t>(bytes.size());
    std::memcpy(p + 12, bytes.data(), bytes.size());
  }
  static bool Ascii(std::string_view t) {
    unsigned char todos = 0;
    for (const char c : t) todos |= static_cast<unsigned char>(c);
    return todos < 0x80;
  }
  static void PoeCabecaRegistro(uint8_t* p, uint16_t numero, size_t tamanho) {
    p[0] = static_cast<uint8_t>(numero & 0xFF);
    p[1] = static_cast<uint8_t>(numero >> 8);
    p[2] = static_cast<uint8_t>(tamanho & 0xFF);
    p[3] = static_cast<uint8_t>(tamanho >> 8);
  }
  // A record written straight into the buffer, counted in the stream; a
  // full buffer goes into the file.
  int32_t Avanca(size_t bytes) {
    usado_ += bytes;
    posicao_ += bytes;
    return usado_ >= kTamanhoBuffer ? Descarrega() : 0;
  }
  int32_t GravaCelulaNumeroConferida(int32_t lrow, int32_t lcol, AtributosCelula a, double valor);
  int32_t GravaCelulaTextoConferida(int32_t lrow, int32_t lcol, AtributosCelula a, std::string_view textoUtf8);

  int32_t PodeGravar() const;
  // A record of `tamanho` body bytes (at most 0xFFFF) at the buffer's end:
  // Reserva writes its header and gives the body's room, Completa counts it
  // in the stream (obfuscating it under a password) and empties a full
  // buffer into the file.
  uint8_t* Reserva(uint16_t numero, size_t tamanho);
  int32_t Completa(size_t tamanho);
  // The cell's first seven bytes (row, column, attributes) at `corpo`.
  static void PoeCabecaCelula(uint8_t* corpo, uint16_t linha, uint16_t coluna, AtributosCelula a) {
    corpo[0] = static_cast<uint8_t>(linha & 0xFF);
    corpo[1] = static_cast<uint8_t>(linha >> 8);
    corpo[2] = static_cast<uint8_t>(coluna & 0xFF);
    corpo[3] = static_cast<uint8_t>(coluna >> 8);
    corpo[4] = a.oculta;
    corpo[5] = a.fonte;
    corpo[6] = a.alinhamento;
  }
  int32_t GravaRegistro(uint16_t numero, const uint8_t* corpo, size_t tamanho);
  int32_t GravaRegistro(uint16_t numero, const std::vector<uint8_t>& corpo) {
    return GravaRegistro(numero, corpo.data(), corpo.size());
  }
  int32_t GravaTexto(uint16_t numero, std::string_view textoUtf8);
  int32_t GravaInteiro16(uint16_t numero, uint16_t valor);
  int32_t Descarrega();
  // n bytes into the file after what it holds, at stream offset `onde`,
  // and their way to the disk started.
  int32_t EscreveNoArquivo(const uint8_t* dados, size_t n, uint64_t onde);
  void Falha(int32_t erro);
  void Abandona();

  Estado estado_ = Estado::Nenhum;
  int32_t erro_ = 0;
  int fd_ = -1;
  std::string destino_;
  std::string temporario_;
  // Sized once: room for a full buffer's worth plus the largest record.
  std::unique_ptr<uint8_t[]> buffer_;
  size_t usado_ = 0;
  uint64_t posicao_ = 0;  // bytes of the stream so far, buffered ones included
  uint64_t aCaminho_ = 0;  // bytes of the file already sent on to the disk
  std::vector<uint16_t> quebras_;
  std::optional<std::array<uint8_t, 16>> matrizXor_;
};

}  // namespace qv

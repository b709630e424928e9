#include "service/Payload.h"

#include <algorithm>

namespace service {
namespace {

/// Also what a connection holds of a file at a time.
constexpr std::size_t PIECE_BYTES = 32 * 1024;

}  // namespace

void Payload::value_type::assign(boost::beast::file file, std::uint64_t first, std::uint64_t count) {
    _text.clear();
    _file = std::move(file);
    _first = first;
    _count = count;
}

void Payload::writer::init(boost::beast::error_code& error) {
    error = {};
    if (!_body._file.is_open()) return;
    _left = _body._count;
    _piece = std::make_unique<char[]>(PIECE_BYTES);
    _body._file.seek(_body._first, error);
}

boost::optional<std::pair<Payload::writer::const_buffers_type, bool>> Payload::writer::get(
    boost::beast::error_code& error) {
    error = {};
    if (!_body._file.is_open()) return {{boost::asio::buffer(_body._text), false}};
    if (_left == 0) return boost::none;
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(_left, PIECE_BYTES));
    const std::size_t read = _body._file.read(_piece.get(), wanted, error);
    // A file that has shrunk since it was opened cannot give the length that the header promised.
    if (!error && read == 0) error = boost::beast::errc::make_error_code(boost::beast::errc::io_error);
    if (error) return boost::none;
    _left -= read;
    return {{boost::asio::const_buffer(_piece.get(), read), _left > 0}};
}

}  // namespace service

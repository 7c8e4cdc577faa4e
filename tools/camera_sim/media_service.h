// The camera's media server: the media list, thumbnails, screen-nails,
// companions and files on port 8080, and the delete requests (HERO3
// "/camera/DF" on port 80; HERO4 "/gp/gpControl//command/storage/delete"
// and "/gp/gpMediaOp?p=del&f=" on port 8080), each changing the card.
//
//   GET //gp/gpMediaList[<folder>/]          the media list (JSON)
//   GET //gp/gpMediaMetadata?p=F/N[&t=scr]   thumbnail or screen-nail of a file
//   GET /videos/DCIM/F/N                     ".THM", ".LRV" or the whole file
//
// The media list is answered in one piece and the connection closed, as an
// HTTP/1.0 client expects.  Faults of the card (MediaFault) apply first.
#pragma once

namespace camera_sim {

class CameraState;
class HttpServer;
class MediaCard;

void installMediaService(MediaCard* card, CameraState* state, HttpServer* http, HttpServer* web);

}  // namespace camera_sim
